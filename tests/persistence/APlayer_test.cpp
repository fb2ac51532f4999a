// The profile: its start-up at every menu start, the file, the layout and the version stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "drevan_settings.h"
#include "game/Codes.h"
#include "persistence/APlayer.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"
#include "platform/DataFolder.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Options that point a harness at a given folder, so that several harnesses can work on the same
// profile file one after another.
Harness::Options In(const std::string& dataDir) {
    Harness::Options o;
    o.dataDir = dataDir;
    return o;
}

// Runs the start-up under test: loading the menu scene reads the profile, or makes a new one. The
// system language is set before that, so the result does not depend on the machine running the
// tests.
void StartMenu(Harness& h) {
    h.GameContext().texts.systemLanguage = [] { return "en"; };
    h.LoadGameScene("Menu");
}

// A profile file as the game writes it, from a profile edited to taste.
void WriteProfile(const std::string& dataDir, const std::function<void(ProfileState&)>& edit) {
    // No menu is started here, so the edit works on an untouched profile and no version check or
    // new layout comes between the edit and the save.
    Harness h(In(dataDir));
    edit(h.GameContext().profile);
    APlayer::SaveYourData(h.GameContext());
    // The file has to be on disk before the caller reads it or opens another harness on the
    // folder.
    h.Engine().files.Flush();
}

// A file that cannot be read yields a marker with the error instead of stopping the test, so the
// failed comparison shows the reason.
std::string FileBytes(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    return bytes ? *bytes : std::string("<unreadable: " + bytes.error() + ">");
}

// A recognisable layout, so that a new roll shows.
void MarkedLayout(ProfileState& p) {
    // Floor 0 gets its own type and the other 99 share one, with floors 0 to 3 marked as seen.
    // Drawn types and cleared marks both stand out against this.
    p.StageType.fill(stage::kCommanders);
    p.StageType[0] = stage::kNormal;
    p.StageObs.fill(false);
    for (int i = 0; i <= 3; ++i) p.StageObs[i] = true;
}

// A new layout always has type 0 on the first floor, already seen; the other floors are unseen and
// have types from 0 to 10.
void ExpectNewLayout(const ProfileState& p) {
    EXPECT_EQ(p.StageType[0], 0);
    EXPECT_TRUE(p.StageObs[0]);
    for (int i = 1; i < 100; ++i) {
        EXPECT_FALSE(p.StageObs[i]) << "floor index " << i;
        EXPECT_GE(p.StageType[i], 0) << "floor index " << i;
        EXPECT_LE(p.StageType[i], 10) << "floor index " << i;
    }
    // The range check alone would accept 99 equal floors. Real draws fail here only if every one
    // of them comes out as 5, which for even draws from eleven values practically does not happen.
    EXPECT_TRUE(std::any_of(p.StageType.begin() + 1, p.StageType.end(), [](int32_t t) { return t != 5; }));
}

// Compares whole lines. Messages with a changing part, such as a read error, are searched for by
// their fixed text in the tests instead.
bool Logged(const Harness& h, const std::string& line) {
    const auto& lines = h.DebugLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(APlayerStart, WithoutAFileCreatesAndWritesANewProfile) {
    Harness h;
    StartMenu(h);
    const ProfileState& p = h.GameContext().profile;
    EXPECT_EQ(p.Pname, "Drevan");
    EXPECT_EQ(p.Zlo, 0);
    EXPECT_EQ(p.DCount, 0);
    // A new profile is saved without the version stamp. That is why its next start counts it as
    // old and rolls the layout once more, as the following test shows.
    EXPECT_EQ(p.LastVersion, 0);
    ExpectNewLayout(p);
    EXPECT_TRUE(Logged(h, "new player!"));
    EXPECT_TRUE(Logged(h, "Player data saved!"));
    EXPECT_FALSE(Logged(h, "Version Checked"));
    EXPECT_TRUE(h.Engine().files.Exists(APlayer::kFileName));
    ASSERT_TRUE(p.instance);
}

// The first start leaves the stamp at 0, so the second one finds an old version: it rolls the
// layout, sets the stamp to 58 and keeps everything else that was stored.
TEST(APlayerStart, ANewProfileLoadedAgainGetsOneMoreLayoutAndTheStamp) {
    Harness h;
    StartMenu(h);
    // The same harness is used for both starts, so this reference stays valid and shows what the
    // second start did to the profile.
    ProfileState& p = h.GameContext().profile;
    APlayer* first = APlayer::Registered(h.GameContext());
    // What a first run leaves: evil points, a death, a note; and a recognisable layout.
    p.Zlo = 4321.5f;
    p.DCount = 1;
    p.MyDrevanNotes[0] = 4;
    p.DrevanNotes[3] = true;
    MarkedLayout(p);
    APlayer::SaveYourData(h.GameContext());
    // Cleared so that the lines checked below can only come from the second start.
    h.ClearDebugLines();

    StartMenu(h);
    EXPECT_EQ(p.LastVersion, 58);
    ExpectNewLayout(p);
    EXPECT_EQ(p.Pname, "Drevan");
    EXPECT_EQ(p.Zlo, 4321.5f);
    EXPECT_EQ(p.DCount, 1);
    EXPECT_EQ(p.MyDrevanNotes[0], 4);
    EXPECT_TRUE(p.DrevanNotes[3]);
    ASSERT_GE(h.DebugLines().size(), 2u);
    // Only the first two lines are compared, and in order: the version check comes before the
    // message that the data is loaded, and nothing is logged ahead of them.
    const std::vector<std::string> startUp(h.DebugLines().begin(), h.DebugLines().begin() + 2);
    EXPECT_EQ(startUp, (std::vector<std::string>{"Version Checked", "Player data loaded!"}))
        << "the profile's start-up comes before the menu's";
    EXPECT_TRUE(Logged(h, "Player data saved!"));
    EXPECT_EQ(APlayer::Registered(h.GameContext()), first) << "the first component stays registered";
}

// The limit lies between 57 and 58. A stamp of 59 is left alone, so a profile from a later version
// is neither rolled again nor stamped down.
TEST(APlayerStart, StampsBeforeTheCurrentVersionRollTheLayoutAgain) {
    const struct {
        int32_t stamp;
        bool rolled;
    } cases[] = {{0, true}, {57, true}, {58, false}, {59, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stamp " + std::to_string(c.stamp));
        testing_support::TempDir dir;
        WriteProfile(dir.Path(), [&](ProfileState& p) {
            // Stored with a layout that no roll would give, so that a kept one can be told from a
            // new one.
            MarkedLayout(p);
            p.CStage = 3;
            p.MaxStage = 3;
            p.LastVersion = c.stamp;
        });
        Harness h(In(dir.Path()));
        StartMenu(h);
        const ProfileState& p = h.GameContext().profile;
        EXPECT_TRUE(Logged(h, "Version Checked"));
        EXPECT_EQ(p.LastVersion, c.rolled ? 58 : c.stamp);
        if (c.rolled) {
            ExpectNewLayout(p);
        } else {
            // The first and the last of the equal floors are enough to show that the layout was
            // kept, and floors 3 and 4 are the edge between seen and unseen.
            EXPECT_EQ(p.StageType[1], stage::kCommanders);
            EXPECT_EQ(p.StageType[99], stage::kCommanders);
            EXPECT_TRUE(p.StageObs[3]);
            EXPECT_FALSE(p.StageObs[4]);
        }
        EXPECT_EQ(p.CStage, 3) << "a new layout keeps the floors";
        EXPECT_EQ(p.MaxStage, 3);
    }
}

// Writes a profile in one harness and reads it through a menu start in another, so each field
// really passes through the file. The names cover the empty string, characters of several bytes,
// blanks only and 32 characters.
TEST(APlayerFile, EveryFieldComesBackAsStored) {
    const std::string names[] = {"", "Кощей 🦴 the Undying", "   ", std::string(32, 'x')};
    for (const std::string& name : names) {
        SCOPED_TRACE("name \"" + name + "\"");
        testing_support::TempDir dir;
        ProfileState stored;
        // Applied both to the expected values and to the profile that is written, so the two
        // cannot drift apart when a field is added here.
        auto fill = [&](ProfileState& p) {
            p.Pname = name;
            p.Zlo = 2.5f;
            p.DCount = 7;
            p.NewPlayer = 1;
            p.Tutorial = 42;
            // Runs through every valid type, 0 to 10, so that none is taken for out of range on
            // loading.
            for (int i = 0; i < 100; ++i) p.StageType[i] = i % 11;
            for (int i = 0; i < 100; ++i) p.StageObs[i] = i % 3 == 0;
            p.CStage = 37;
            p.MaxStage = 41;
            p.FirstStart = true;
            // The current stamp is needed here: an older one would replace the stored floors with
            // a new layout.
            p.LastVersion = 58;
            p.DrevanNotes[2] = p.DrevanNotes[9] = true;
            p.MyDrevanNotes[0] = 3;
            // 10 is the highest note number that is kept; 11 is set back to 0 in the test of
            // out-of-range indices.
            p.MyDrevanNotes[1] = 10;
            p.BossDied[0] = p.BossDied[2] = true;
        };
        fill(stored);
        WriteProfile(dir.Path(), fill);
        Harness h(In(dir.Path()));
        StartMenu(h);
        const ProfileState& p = h.GameContext().profile;
        EXPECT_EQ(p.Pname, stored.Pname);
        EXPECT_EQ(p.Zlo, stored.Zlo);
        EXPECT_EQ(p.DCount, stored.DCount);
        EXPECT_EQ(p.NewPlayer, stored.NewPlayer);
        EXPECT_EQ(p.Tutorial, stored.Tutorial);
        EXPECT_EQ(p.StageType, stored.StageType);
        EXPECT_EQ(p.StageObs, stored.StageObs);
        EXPECT_EQ(p.CStage, stored.CStage);
        EXPECT_EQ(p.MaxStage, stored.MaxStage);
        EXPECT_EQ(p.FirstStart, stored.FirstStart);
        EXPECT_EQ(p.LastVersion, stored.LastVersion);
        EXPECT_EQ(p.DrevanNotes, stored.DrevanNotes);
        EXPECT_EQ(p.MyDrevanNotes, stored.MyDrevanNotes);
        EXPECT_EQ(p.BossDied, stored.BossDied);
    }
}

// The profile is encoded again only when it changed; any change, even -0 for 0, is written.
TEST(APlayerFile, AChangeAfterASaveIsWrittenByTheNextOne) {
    // Each change touches one spot that a careless comparison could miss: the sign of a zero,
    // which == does not see, the text, or the last entry of an array. The case without a change
    // shows that a second save leaves the file as good as the first.
    const std::pair<const char*, std::function<void(ProfileState&)>> changes[] = {
        {"Zlo -0", [](ProfileState& p) { p.Zlo = -0.0f; }},
        {"name", [](ProfileState& p) { p.Pname = "Drevan"; }},
        {"last floor seen", [](ProfileState& p) { p.StageObs[99] = true; }},
        {"last note", [](ProfileState& p) { p.MyDrevanNotes[9] = 4; }},
        {"nothing", [](ProfileState&) {}},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        testing_support::TempDir saved, fresh;
        Harness h(In(saved.Path()));
        // This first save gives the later one something to compare with. Without it the second
        // would be an ordinary first write and prove nothing.
        APlayer::SaveYourData(h.GameContext());
        change(h.GameContext().profile);
        APlayer::SaveYourData(h.GameContext());
        h.Engine().files.Flush();
        // The reference file comes from a harness that saves only once, after the change, so equal
        // bytes mean that the second save in the other folder left nothing out.
        WriteProfile(fresh.Path(), change);
        EXPECT_EQ(FileBytes(saved.Path() + "/" + APlayer::kFileName),
                  FileBytes(fresh.Path() + "/" + APlayer::kFileName));
    }
}

TEST(APlayerFile, RecordHasTheFourteenMembersInOrder) {
    Harness h;
    StartMenu(h);
    h.Engine().files.Flush();
    auto doc = nrbf::Read(FileBytes(h.DataDir() + "/PlayerData.dat"));
    ASSERT_TRUE(doc) << doc.error();
    auto root = nrbf::Members::Root(*doc);
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(root->ClassName(), "APlayer+PlayerData");
    EXPECT_EQ(root->Layout().memberNames,
              (std::vector<std::string_view>{"Zlo", "name", "DCount", "NewPlayer", "Tutorial", "StageType", "StageObs",
                                             "MaxStage", "CStage", "FirstStart", "LastVersion", "DrevanNotes",
                                             "MyDrevanNotes", "BossDied"}));
    EXPECT_EQ(root->Int32Array("StageType")->size(), 100u);
    EXPECT_EQ(root->BooleanArray("BossDied")->size(), 10u);
    const auto& records = doc->records;
    auto library = std::find_if(records.begin(), records.end(),
                                [](const nrbf::Record& r) { return r.type == nrbf::RecordType::BinaryLibrary; });
    ASSERT_NE(library, records.end());
    EXPECT_EQ(doc->Text(*library), settings::kLibraryName);
}

TEST(APlayerFile, AnotherVersionsRecordLoadsByMemberName) {
    testing_support::TempDir dir;
    // Another library, a namespace, members missing and one the game does not know.
    const nrbf::Document doc = nrbf::ClassBuilder("Old.Game.APlayer+PlayerData", "OldGame, Version=0.9")
                                   .String("name", "Old bones")
                                   .Single("Zlo", 12)
                                   .Int32("Unknown", 99)
                                   .Int32("DCount", 3)
                                   .Int32("LastVersion", 58)
                                   .BooleanArray("StageObs", std::vector<bool>(100, true))
                                   .Build();
    // The record is put in place directly, since the game's own save could not produce these names
    // or gaps.
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.Path() + "/PlayerData.dat", nrbf::Write(doc)));
    Harness h(In(dir.Path()));
    StartMenu(h);
    const ProfileState& p = h.GameContext().profile;
    EXPECT_EQ(p.Pname, "Old bones");
    EXPECT_EQ(p.Zlo, 12);
    EXPECT_EQ(p.DCount, 3);
    // The stamp is current, so the new layout comes only from the missing floor types. Even so the
    // stored marks win, though a roll by itself would leave every floor but the first unseen.
    EXPECT_TRUE(p.StageObs[50]) << "a stored StageObs is taken";
    EXPECT_EQ(p.StageType[0], 0) << "no StageType: a new layout";
    EXPECT_EQ(p.MyDrevanNotes, (std::array<int32_t, 10>{})) << "absent arrays keep the profile's own";
    EXPECT_TRUE(Logged(h, "Player data loaded!"));
}

// A name another writer left null is shown empty and stays null until the player gives one.
TEST(APlayerFile, ANullNameStaysNullUntilThePlayerGivesOne) {
    testing_support::TempDir dir;
    const nrbf::Document doc =
        nrbf::ClassBuilder("APlayer+PlayerData", "L").Single("Zlo", 12).String("name", std::nullopt).Build();
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.Path() + "/PlayerData.dat", nrbf::Write(doc)));
    auto storedName = [&](Harness& h) -> std::string {
        h.Engine().files.Flush();
        auto read = nrbf::Read(*h.Engine().files.Read(APlayer::kFileName));
        const nrbf::Value* name = nrbf::Members::Root(*read)->Find("name");
        if (!name) return "missing";
        if (name->kind == nrbf::Value::Kind::Null) return "null";
        return *nrbf::Members::Root(*read)->String("name");
    };
    Harness h(In(dir.Path()));
    StartMenu(h);
    EXPECT_EQ(h.GameContext().profile.Pname, "");
    EXPECT_EQ(storedName(h), "null");
    h.GameContext().profile.Pname = "Bones";
    APlayer::SaveYourData(h.GameContext());
    EXPECT_EQ(storedName(h), "Bones");
}

// A single bad value costs only itself: the entry goes back to 0, its neighbours and the other
// members are kept, and each repair is logged by member and index.
TEST(APlayerFile, OutOfRangeIndicesAreSetBackToTheirDefault) {
    testing_support::TempDir dir;
    std::vector<int32_t> types(100, 4);
    // One value above the range and one below it, both between good entries, so a repair that
    // reached too far would show on floor 6.
    types[7] = 42;
    types[8] = -1;
    std::vector<int32_t> notes(10, 0);
    notes[0] = 2;
    notes[1] = 11;
    const nrbf::Document good = nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName)
                                    .Single("Zlo", 77)
                                    .Int32Array("StageType", types)
                                    .Int32("CStage", 500)
                                    .Int32("LastVersion", 58)
                                    .Int32Array("MyDrevanNotes", notes)
                                    .Build();
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.Path() + "/PlayerData.dat", nrbf::Write(good)));
    Harness h(In(dir.Path()));
    StartMenu(h);
    const ProfileState& p = h.GameContext().profile;
    EXPECT_EQ(p.Zlo, 77);
    EXPECT_EQ(p.CStage, 0);
    EXPECT_EQ(p.StageType[6], 4);
    EXPECT_EQ(p.StageType[7], 0);
    EXPECT_EQ(p.StageType[8], 0);
    // The first note is valid and must stay, although its neighbour in the same array is reset.
    EXPECT_EQ(p.MyDrevanNotes[0], 2);
    EXPECT_EQ(p.MyDrevanNotes[1], 0);
    EXPECT_TRUE(Logged(h, "PlayerData.dat: CStage 500 out of range; set to 0"));
    EXPECT_TRUE(Logged(h, "PlayerData.dat: StageType[7] 42 out of range; set to 0"));
    EXPECT_TRUE(Logged(h, "PlayerData.dat: MyDrevanNotes[1] 11 out of range; set to 0"));
    h.Engine().files.Flush();
    // The copy has to match the original byte for byte, since it is the only place where the
    // values that were reset can still be found.
    EXPECT_EQ(FileBytes(dir.Path() + "/PlayerData.dat.repaired-1"), nrbf::Write(good)) << "the original is kept";
    EXPECT_TRUE(Logged(h, "PlayerData.dat repaired; the original is kept as PlayerData.dat.repaired-1"));
    // Once written repaired, the file loads as it is.
    Harness again(In(dir.Path()));
    StartMenu(again);
    again.Engine().files.Flush();
    // A second copy would mean that the repaired values had not reached the file and were found
    // wrong again.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/PlayerData.dat.repaired-2"));
}

// An array is taken whole or not at all. The eleven flags are not cut down to ten, so all of
// BossDied stays false, and five floor types count as none, which brings a new layout.
TEST(APlayerFile, AnArrayOfAnotherLengthIsLeftOut) {
    testing_support::TempDir dir;
    const nrbf::Document doc = nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName)
                                   .Single("Zlo", 5)
                                   .Int32Array("StageType", std::vector<int32_t>(5, 3))
                                   .BooleanArray("BossDied", std::vector<bool>(11, true))
                                   .Int32("LastVersion", 58)
                                   .Build();
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.Path() + "/PlayerData.dat", nrbf::Write(doc)));
    Harness h(In(dir.Path()));
    StartMenu(h);
    const ProfileState& p = h.GameContext().profile;
    EXPECT_EQ(p.Zlo, 5);
    ExpectNewLayout(p);
    EXPECT_EQ(p.BossDied, (std::array<bool, 10>{}));
    EXPECT_TRUE(Logged(h, "PlayerData.dat: StageType has 5 entries, not 100; left out"));
    EXPECT_TRUE(Logged(h, "PlayerData.dat: BossDied has 11 entries, not 10; left out"));
    h.Engine().files.Flush();
    EXPECT_EQ(FileBytes(dir.Path() + "/PlayerData.dat.repaired-1"), nrbf::Write(doc)) << "the original is kept";
}

TEST(APlayerFile, AMemberTheGameDoesNotKnowIsKeptInACopyBeforeTheFirstWrite) {
    testing_support::TempDir dir;
    const nrbf::Document doc = nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName)
                                   .Single("Zlo", 5)
                                   .Int32("LastVersion", 58)
                                   .Int32("Gems", 12)  // a newer version's
                                   .Build();
    ASSERT_TRUE(platform::ReplaceFileAtomically(dir.Path() + "/PlayerData.dat", nrbf::Write(doc)));
    Harness h(In(dir.Path()));
    StartMenu(h);
    EXPECT_EQ(h.GameContext().profile.Zlo, 5);
    EXPECT_TRUE(Logged(h, "PlayerData.dat: member \"Gems\" is not the game's; left out"));
    h.Engine().files.Flush();
    EXPECT_EQ(FileBytes(dir.Path() + "/PlayerData.dat.repaired-1"), nrbf::Write(doc)) << "the original is kept";
    auto written = nrbf::Read(FileBytes(dir.Path() + "/PlayerData.dat"));
    ASSERT_TRUE(written);
    EXPECT_FALSE(nrbf::Members::Root(*written)->Has("Gems"));
}

TEST(APlayerFile, AnUnreadableProfileIsKeptAsideAndANewOneMade) {
    const nrbf::Document runSave = nrbf::ClassBuilder("SaveData", settings::kLibraryName).Int32("LPoints", 3).Build();
    const nrbf::Document wrongType =
        nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName).Int32("Zlo", 100).Build();
    const struct {
        std::string what;
        std::string bytes;
    } cases[] = {
        {"not the format", "these are not the droids"},
        {"an empty file", ""},
        {"a truncated record", nrbf::Write(runSave).substr(0, 30)},
        {"another record", nrbf::Write(runSave)},
        {"a member of another type", nrbf::Write(wrongType)},
        {"a file over the size cap", std::string(platform::kMaxFileSize + 1, 'x')},
        {"evil points that are no number", nrbf::Write(nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName)
                                                           .Single("Zlo", std::numeric_limits<float>::quiet_NaN())
                                                           .Build())},
        {"endless evil points", nrbf::Write(nrbf::ClassBuilder("APlayer+PlayerData", settings::kLibraryName)
                                                .Single("Zlo", -std::numeric_limits<float>::infinity())
                                                .Build())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::string path = dir.Path() + "/PlayerData.dat";
        ASSERT_TRUE(platform::ReplaceFileAtomically(path, c.bytes));
        Harness h(In(dir.Path()));
        StartMenu(h);
        h.Engine().files.Flush();
        EXPECT_EQ(FileBytes(path + ".unreadable-1"), c.bytes) << "kept as it was";
        EXPECT_TRUE(std::any_of(h.DebugLines().begin(), h.DebugLines().end(), [](const std::string& l) {
            return l.rfind("PlayerData.dat unreadable (", 0) == 0 &&
                   l.find("kept aside as PlayerData.dat.unreadable-1") != std::string::npos;
        }));
        EXPECT_TRUE(Logged(h, "new player!"));
        EXPECT_EQ(h.GameContext().profile.Pname, "Drevan");
        auto written = nrbf::Read(FileBytes(path));
        EXPECT_TRUE(written) << "a new profile file was written";
    }
}

// With a good copy the player's data returns, and with a damaged one the start falls back to a new
// profile. In both cases the bad main file is kept aside first.
TEST(APlayerFile, AnUnreadableProfileComesBackFromItsLastGoodCopy) {
    const struct {
        std::string what;
        bool goodBackup;
    } cases[] = {{"a good last copy", true}, {"a damaged last copy", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        WriteProfile(dir.Path(), [](ProfileState& p) {
            p.Pname = "Kept";
            p.Zlo = 1234;
            p.LastVersion = APlayer::kVersion;
        });
        const std::string path = dir.Path() + "/PlayerData.dat";
        // The copy is taken from the good main file, so this has to happen before the next step
        // damages it.
        ASSERT_TRUE(platform::ReplaceFileAtomically(path + ".bak", c.goodBackup ? FileBytes(path) : "damaged"));
        ASSERT_TRUE(platform::ReplaceFileAtomically(path, "damaged on purpose"));

        Harness h(In(dir.Path()));
        StartMenu(h);
        h.Engine().files.Flush();
        const ProfileState& p = h.GameContext().profile;
        EXPECT_EQ(FileBytes(path + ".unreadable-1"), "damaged on purpose") << "the bad one is kept aside";
        // The flag tells a restored profile from one that was simply loaded, and it stays false
        // when the copy was no use either.
        EXPECT_EQ(p.restoredFromBackup, c.goodBackup);
        EXPECT_EQ(p.Pname, c.goodBackup ? "Kept" : "Drevan");
        EXPECT_EQ(p.Zlo, c.goodBackup ? 1234 : 0);
        EXPECT_EQ(Logged(h, "Player data restored from PlayerData.dat.bak"), c.goodBackup);
        EXPECT_EQ(Logged(h, "new player!"), !c.goodBackup);
        // The profile in play is written as the main file again.
        Harness again(In(dir.Path()));
        StartMenu(again);
        EXPECT_EQ(again.GameContext().profile.Pname, p.Pname);
        EXPECT_FALSE(again.GameContext().profile.restoredFromBackup);
    }
}

TEST(APlayerFile, AProfileThatCouldNotBeKeptAsideIsWrittenOnceTheFileIsGone) {
    testing_support::TempDir temp;
    // A folder so deep that the file's own path fits, and its atomic write's temporary, but
    // the name it would be kept aside under does not: the rename fails, even for root.
    constexpr size_t kLength = 4068;
    std::string dir = temp.Path();
    while (kLength - dir.size() > 202) dir += "/" + std::string(200, 'd');
    // The loop above adds 201 characters at a time and stops with 2 to 202 still to go, so this
    // last name has between 1 and 201 characters and is never empty or too long for a single
    // folder.
    dir += "/" + std::string(kLength - dir.size() - 1, 'd');
    ASSERT_EQ(dir.size(), kLength);
    std::filesystem::create_directories(dir);
    // The path has 4068 + 15 = 4083 characters, and with ".unreadable-1" it would have 4096. Linux
    // allows 4096 bytes including the closing zero, so the longer name is just too long.
    const std::string path = dir + "/PlayerData.dat";
    ASSERT_TRUE(platform::ReplaceFileAtomically(path, "not a profile"));

    Harness h(In(dir));
    StartMenu(h);
    h.Engine().files.Flush();
    // When the old file cannot be moved away, the new profile must not be saved over it, since
    // that would destroy the only copy.
    EXPECT_EQ(FileBytes(path), "not a profile") << "never overwritten";
    EXPECT_TRUE(std::any_of(h.DebugLines().begin(), h.DebugLines().end(), [](const std::string& l) {
        return l.find("could not be kept aside") != std::string::npos;
    }));

    // The player moves the file away; the next menu start writes the profile again.
    std::filesystem::remove(path);
    h.ClearDebugLines();
    StartMenu(h);
    h.Engine().files.Flush();
    EXPECT_TRUE(Logged(h, "new player!"));
    EXPECT_TRUE(Logged(h, "Player data saved!"));
    EXPECT_TRUE(nrbf::Read(FileBytes(path))) << "a new profile file was written";
}

// Failing saves must neither damage the file nor stop the game. The profile in memory then counts
// for more than the older one on disk.
TEST(APlayerFile, AnUnwritableFolderLeavesTheOldFileAndThePlayGoesOn) {
    testing_support::TempDir dir;
    WriteProfile(dir.Path(), [](ProfileState& p) {
        p.Pname = "Kept";
        p.LastVersion = 58;
    });
    const std::string path = dir.Path() + "/PlayerData.dat";
    const std::string before = FileBytes(path);
    Harness h(In(dir.Path()));
    // Every write fails, for root too.
    h.Engine().data.fault = [](platform::FileStep step, const std::string&) {
        // The hook returns an error code to make a step fail and 0 to let it go on. Only opening
        // fails, which is enough to stop every write before it touches the file.
        return step == platform::FileStep::kOpen ? EACCES : 0;
    };
    StartMenu(h);
    h.GameContext().profile.Pname = "Lost";
    APlayer::SaveYourData(h.GameContext());
    h.Engine().files.Flush();
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(std::any_of(h.DebugLines().begin(), h.DebugLines().end(),
                            [](const std::string& l) { return l.rfind("Cannot save PlayerData.dat", 0) == 0; }));
    // Reading the file again here would bring back "Kept" and lose what was played since the
    // failed save.
    StartMenu(h);
    EXPECT_EQ(h.GameContext().profile.Pname, "Lost") << "the next menu start does not bring the old file back";

    ASSERT_TRUE(h.Press("PlayButton"));
    h.Advance(1);
    EXPECT_EQ(h.Scene().Name(), "Game");
    // Enough time for the first run to get going. The points it brings show that play does not
    // depend on a successful save.
    h.Advance(31);
    EXPECT_GE(h.GameContext().profile.Zlo, 5000) << "the first run starts and plays";
}

// Calls the roll directly, without a menu start, so the queued draws can be matched to the floors
// one by one.
TEST(APlayerLayout, NewStagesKeepsTheFloorsAndDrawsEveryType) {
    Harness::Options o;
    o.scripted = true;
    Harness h(o);
    Game& game = h.GameContext();
    // Floor index i gets draw i % 11, so floor 10 receives the highest type, 10, and floor 11
    // starts again at 0.
    for (int i = 0; i < 100; ++i) h.Script().Int(i % 11);
    APlayer profile(game);
    game.profile.CStage = 12;
    game.profile.MaxStage = 20;
    // Everything is marked as seen beforehand, so the roll has to clear the marks itself and leave
    // only the first floor's.
    game.profile.StageObs.fill(true);
    profile.NewStages();
    EXPECT_EQ(game.profile.StageType[0], 0);
    EXPECT_EQ(game.profile.StageType[10], 10) << "draws reach 10";
    EXPECT_EQ(game.profile.StageType[11], 0);
    EXPECT_TRUE(game.profile.StageObs[0]);
    EXPECT_FALSE(game.profile.StageObs[12]);
    EXPECT_EQ(game.profile.CStage, 12);
    EXPECT_EQ(game.profile.MaxStage, 20);
}
