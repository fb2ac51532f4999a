#pragma once
// The notes panel of the game scene: its layout, and the notes reader wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;
class NotesScript;

// The hidden panel "NotesPanel", with its close button "NotesClose", the note's text
// "NotesText" and illustration "NotesImage", and the paging buttons "NotesPrev" and
// "NotesNext".
std::span<const scenes::Row> NotesLayout();

// Adds the notes reader to the scene, wires it to the panel built from NotesLayout() and
// binds "NotesButton" to open the reader.
NotesScript& WireNotesPanel(SceneContext& c);
