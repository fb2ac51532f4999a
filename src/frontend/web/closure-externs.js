// The names of the game's file system (Module.FS) that the page's scripts and its tests
// call: the compiler that shortens drevan.js keeps them.
var GameFiles = {};
GameFiles.mkdir;
GameFiles.readdir;
GameFiles.stat;
GameFiles.isFile;
GameFiles.readFile;
GameFiles.writeFile;
GameFiles.unlink;
GameFiles.rename;
GameFiles.lookupPath;
GameFiles.destroyNode;
GameFiles.analyzePath;
// What lookupPath, analyzePath and stat give.
var FSFound = {};
FSFound.node;
FSFound.exists;
FSFound.mode;
// The text metrics the renderer reads a font's line height from, newer than the compiler's
// own list of the browser's names.
var FontMetrics = {};
FontMetrics.fontBoundingBoxAscent;
FontMetrics.fontBoundingBoxDescent;
