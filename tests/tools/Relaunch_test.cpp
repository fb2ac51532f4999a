// The game closed in the middle of a fight and started again on the same data folder, as a
// player would: the run file brings the same fight back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "support/Harness.h"

namespace {

const std::string kDrevan = std::string(DREVAN_BINARY_DIR) + "/drevan";

// Runs drevan headless on the folder, its preferences kept there too; the exit status.
int Launch(const std::string& dir, const std::string& args) {
    const std::string command = "XDG_CONFIG_HOME='" + dir + "' LANG=en_US.UTF-8 '" + kDrevan +
                                "' --headless --data-dir '" + dir + "' " + args + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// What the run file says of the fight and the hero.
std::string FightInFile(const std::string& dir) {
    std::ifstream in(dir + "/MySaveData.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto doc = nrbf::Read(bytes.str());
    if (!doc) return "unreadable: " + doc.error();
    auto m = nrbf::Members::Root(*doc);
    if (!m) return "no record: " + m.error();
    std::ostringstream out;
    out << "fight " << *m->Boolean("FightButton") << " state " << *m->Int32("BFight") << " monster "
        << *m->String("CurrentMonsterName") << " power " << *m->Single("MPower") << " lives " << *m->Int32("LPoints")
        << " floor " << *m->Single("StageLevel") << " time " << *m->Single("TimeLeft");
    return out.str();
}

}  // namespace

TEST(Relaunch, AFightComesBackAfterTheGameIsClosed) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    // Seed 7 meets its first monster in the first round; the guide's opening pages and its
    // first-fight pages are paged through on the way.
    std::string pages;
    for (int i = 0; i < 8; ++i) pages += " --press TutorialNext";
    ASSERT_EQ(Launch(dir.Path(), "--seed 7 --press PlayButton --frames 5" + pages +
                                     " --frames 360 --press Button1 --frames 5 --press TutorialNext"
                                     " --press TutorialNext"),
              0);
    const std::string fight = FightInFile(dir.Path());
    ASSERT_EQ(fight.rfind("fight 1 state 0 monster ", 0), 0u) << fight;

    // Another seed: what comes back is the file's, not the draws'.
    ASSERT_EQ(Launch(dir.Path(), "--seed 99 --press PlayButton --frames 5"), 0);
    EXPECT_EQ(FightInFile(dir.Path()), fight);
}
