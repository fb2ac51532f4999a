// The save component: the run written at a save point and the game scene rebuilt from it,
// the profile written with every run save, and deleting the run save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <algorithm>
#include <functional>
#include <limits>

#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/TextIds.h"
#include "growth/EvoScript.h"
#include "items/ZloiScript.h"
#include "persistence/APlayer.h"
#include "persistence/Records.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"
#include "platform/Sound.h"
#include "run/RunFixture.h"
#include "shell/LManager.h"

namespace {

class SaveSerialTest : public RunFixture {
protected:
    // Saves the run, then starts the game scene again over the same folder.
    void SaveAndRestore() {
        SS->SaveGame();
        // The save has to reach the folder before the scene starts, since the scene is rebuilt
        // from that file.
        h.Engine().files.Flush();
        h.LoadGameScene("Game");
        FindComponents();
        // Nothing left in the script means that the load used up every value the test had queued
        // for it, such as a shop's stock.
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }

    // The run file as the game's record; members it lacks keep a new record's values.
    SaveData Stored() {
        h.Engine().files.Flush();
        auto bytes = h.Engine().files.Read(SaveSerial::kFileName);
        EXPECT_TRUE(bytes) << bytes.error();
        auto doc = nrbf::Read(*bytes);
        EXPECT_TRUE(doc) << doc.error();
        auto root = nrbf::Members::Root(*doc);
        SaveData d;
        std::vector<std::string> notes;
        for (const auto& m : records::RunSave().members)
            EXPECT_TRUE(records::Take(*root, m.name, m.value.stored.at(d), "", notes));
        EXPECT_TRUE(notes.empty());
        return d;
    }

    std::string Bytes(SaveData d) {
        nrbf::ClassBuilder b("SaveData", "L");
        for (const auto& m : records::RunSave().members) records::Put(b, m.name, m.value.stored.at(d));
        return nrbf::Write(b.Build());
    }
};

}  // namespace

TEST_F(SaveSerialTest, ATitledFightComesBackWithItsCrown) {
    StartRun();
    PA->FightButton->activeSelf = true;
    PA->BFight = fight::kTitled;
    // The test sets no picture. The sprite follows from this name together with the fight kind:
    // the same name gives "monster-1-titled" here and "monster-1" in an ordinary fight.
    PA->CurrentMonsterName = G().texts.OtherText[9] + G().texts.PAText[36];
    SaveAndRestore();
    EXPECT_EQ(PA->MonsterPicture->sprite, "monster-1-titled");
}

TEST_F(SaveSerialTest, AFightRestoresItsMonsterPowerAndChance) {
    StartRun();
    PA->FightButton->activeSelf = true;
    PA->Resume->activeSelf = false;
    PA->BFight = fight::kOrdinary;
    // A titled monster of the second kind: its picture comes back from its name.
    PA->CurrentMonsterName = G().texts.OtherText[9] + G().texts.PAText[36];
    PA->MPower = 50;
    PP->PlayerPower = 150;
    SaveAndRestore();
    EXPECT_TRUE(PA->FightButton->activeSelf);
    EXPECT_FALSE(PA->Resume->activeSelf);
    EXPECT_EQ(PA->CurrentMonsterName, G().texts.OtherText[9] + G().texts.PAText[36]);
    EXPECT_TRUE(PA->MonsterPicture->activeSelf);
    EXPECT_EQ(PA->MonsterPicture->sprite, "monster-1");
    EXPECT_FLOAT_EQ(PA->MPower, 50);
    // Taken before MyCurrentPower runs again, so the comparison shows that the load had already
    // left the recomputed power in place.
    const float power = PA->PPower;
    PA->MyCurrentPower();
    EXPECT_FLOAT_EQ(PA->PPower, power);
    EXPECT_GT(power, 0);
    // The chance is the player's share of both powers in percent: a power of 150 against 50 would
    // give 150 * 100 / 200 = 75. It is worked out again on load, because the file stores n as
    // zero.
    EXPECT_FLOAT_EQ(PA->n, power * 100 / (power + 50));
    const auto& pa = G().texts.PAText;
    EXPECT_EQ(PA->Text1->text, pa[16] + "???" + pa[22] + "???") << "the fight is shown again";
}

// Another writer may leave a factor at 0, never set: it multiplies by 1, and any other
// value comes back as it was.
TEST_F(SaveSerialTest, AFactorLeftAtZeroComesBackAsOne) {
    for (const float stored : {0.0f, 0.5f}) {
        StartRun();
        SS->SaveGame();
        SaveData d = Stored();
        d.Curse = d.MadFactor = d.OFactor = d.GFactor = d.TimeSpeed = stored;
        h.Engine().files.Write(SaveSerial::kFileName, Bytes(d));
        h.Engine().files.Flush();
        h.LoadGameScene("Game");
        FindComponents();
        const float loaded = stored == 0 ? 1.0f : stored;
        // MadFactor is left out: the madness works it out again as the run comes back.
        const float factors[] = {PA->Curse, PS->OFactor, PS->GFactor, PA->TimeSpeed};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(factors[i], loaded) << "stored " << stored << ", factor " << i;
    }
}

TEST_F(SaveSerialTest, TwoWaysComeBackAtTheirPlacesWithTheirCaptions) {
    StartRun();
    ResumeS->WCount = 2;
    ResumeS->BInt1 = way::kSpring;
    ResumeS->BInt2 = way::kSanctuary;
    ResumeS->Button1->activeSelf = true;
    ResumeS->Button2->activeSelf = true;
    ResumeS->Button3->activeSelf = false;
    // Captions unrelated to the kinds of way, so they can come back only from the file and not
    // from BInt1 and BInt2.
    ResumeS->BText1->text = "Left";
    ResumeS->BText2->text = "Right";
    SaveAndRestore();
    EXPECT_EQ(ResumeS->WCount, 2);
    EXPECT_EQ(ResumeS->BInt1, way::kSpring);
    EXPECT_EQ(ResumeS->BInt2, way::kSanctuary);
    // The test does not place the buttons itself; with two ways they are expected at equal
    // distances left and right of the middle.
    EXPECT_FLOAT_EQ(ResumeS->Button1->rect.x, -250);
    EXPECT_FLOAT_EQ(ResumeS->Button1->rect.y, 0);
    EXPECT_FLOAT_EQ(ResumeS->Button2->rect.x, 250);
    EXPECT_FLOAT_EQ(ResumeS->Button2->rect.y, 0);
    EXPECT_TRUE(ResumeS->Button1->activeSelf);
    EXPECT_TRUE(ResumeS->Button2->activeSelf);
    EXPECT_FALSE(ResumeS->Button3->activeSelf);
    EXPECT_EQ(ResumeS->BText1->text, "Left");
    EXPECT_EQ(ResumeS->BText2->text, "Right");
}

TEST_F(SaveSerialTest, ARunRestoredInTheOtherLanguageNamesItsWaysAndOffersAnew) {
    StartRun();
    const auto& t = G().texts;
    ResumeS->WCount = 3;
    const int32_t codes[3] = {way::kSpring, way::kFirstChest, way::kGoDown};
    platform::UiObject* buttons[3] = {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3};
    platform::UiObject* labels[3] = {ResumeS->BText1, ResumeS->BText2, ResumeS->BText3};
    ResumeS->BInt1 = codes[0];
    ResumeS->BInt2 = codes[1];
    ResumeS->BInt3 = codes[2];
    labels[0]->text = t.ButtonText[way::kSpring - way::kGoAhead];
    labels[1]->text = t.PAText[text::kChest] + " № 2";
    labels[2]->text = "Written by hand";  // no way's name: kept as it is
    for (auto* b : buttons) b->activeSelf = true;
    auto& ZS = Get<ZloiScript>();
    const int32_t kind = ZS.EvilItemType[0];
    ASSERT_EQ(ZS.EvilItems[0]->children()[0]->text, t.ZSText[kind]);

    LManager texts(G());
    texts.CLanguage = "ru_RU";
    texts.LLText();
    SaveAndRestore();
    EXPECT_EQ(ResumeS->BText1->text, t.ButtonText[way::kSpring - way::kGoAhead]);
    EXPECT_EQ(ResumeS->BText2->text, t.PAText[text::kChest] + " № 2");
    EXPECT_EQ(ResumeS->BText3->text, "Written by hand");
    auto& shop = Get<ZloiScript>();
    EXPECT_EQ(shop.EvilItems[0]->children()[0]->text, t.ZSText[kind]);
    EXPECT_EQ(shop.EvilItemNames[0], t.ZSText[kind]);
    EXPECT_NE(t.ZSText[kind], LManager::Text("en_US", "ZSText", kind));
}

TEST_F(SaveSerialTest, AFightRestoredInTheOtherLanguageShowsAndNamesItsMonster) {
    struct Case {
        const char* name;
        int32_t bFight;
        int title;  // PAText index of the title, 0 for none
        const char* sprite;
    };
    const Case cases[] = {
        {"ordinary", fight::kOrdinary, 0, "monster-1"},
        {"titled", fight::kTitled, 37, "monster-1-titled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        const auto& t = G().texts;
        PA->FightButton->activeSelf = true;
        PA->BFight = c.bFight;
        PA->CurrentMonsterName = t.OtherText[9] + (c.title ? t.PAText[c.title] : "");
        PS->Appraisal = 2;
        PA->CurrentFight();
        LManager texts(G());
        texts.CLanguage = "ru_RU";
        texts.LLText();
        SaveAndRestore();
        const std::string russian = t.OtherText[9] + (c.title ? t.PAText[c.title] : "");
        EXPECT_NE(russian, LManager::Text("en_US", "OtherText", 9));
        EXPECT_EQ(PA->CurrentMonsterName, russian);
        EXPECT_TRUE(PA->MonsterPicture->activeSelf);
        EXPECT_EQ(PA->MonsterPicture->sprite, c.sprite);
        EXPECT_NE(PA->Text2->text.find(russian), std::string::npos) << PA->Text2->text;
    }
}

TEST_F(SaveSerialTest, SkillsAreBoughtAgainStarByStarAndKnowledgeEndsWhereItWas) {
    StartRun();
    PS->Appraisal = 3;
    PS->Intuition = 3;
    // Grade 0 is a learned skill and -1 one not learned, so Greed must come back with its window
    // open while Vanity stays at -1 and locked.
    PS->Greed = 0;
    PP->Exp = 7.3f;
    SaveAndRestore();
    EXPECT_EQ(PS->Appraisal, 3);
    EXPECT_EQ(PS->Intuition, 3);
    EXPECT_EQ(PS->Greed, 0);
    EXPECT_EQ(PS->Vanity, -1);
    // Compared exactly, not approximately: granting the grades again must not leave knowledge
    // changed, not even by a rounding error from taking an amount and giving it back.
    EXPECT_EQ(PP->Exp, 7.3f);
    for (int i : {skill::kAppraisal, skill::kIntuition, skill::kGreed}) EXPECT_TRUE(PS->SkillWindows[i]->activeSelf);
    EXPECT_FALSE(PS->SkillWindows[skill::kVanity]->activeSelf) << "a skill not learned stays locked";
    // Appraisal's grade 3 shows its information buttons up to the third.
    EXPECT_TRUE(PS->AButtons[2]->activeSelf);
    EXPECT_FALSE(PS->AButtons[3]->activeSelf);
}

TEST_F(SaveSerialTest, AnEvolutionPathComesBackWholeWithNoGensLeft) {
    StartRun();
    // Follows the tree two steps down from its root, so the second evolution depends on the first.
    // CEvo must end on the deeper one.
    const int32_t first = EvoScript::kTree[0].child1;
    const int32_t second = EvoScript::kTree[first].child1;
    PP->TreeEvo[first] = 1;
    PP->TreeEvo[second] = 1;
    // With no Gens left, the load cannot rely on paying for the path, and the balance must still
    // be 0 afterwards.
    PP->Gens = 0;
    SaveAndRestore();
    auto& ES = Get<EvoScript>();
    EXPECT_EQ(PP->TreeEvo[first], 1);
    EXPECT_EQ(PP->TreeEvo[second], 1);
    EXPECT_EQ(PP->CEvo, second);
    EXPECT_EQ(PP->Gens, 0);
    EXPECT_FALSE(ES.EvoButtons[second]->interactable) << "bought";
}

TEST_F(SaveSerialTest, StarsAndEvolutionsThatComeBackAreNotHeardAgain) {
    StartRun();
    PS->Intuition = 3;
    PP->TreeEvo[EvoScript::kTree[0].child1] = 1;
    // The reference is taken before the load and compared by address after it, so the test also
    // fails if a replacement sound object stays in the engine.
    const auto& heard = dynamic_cast<platform::SilentSound&>(*h.Engine().sound);
    const int before = heard.played;
    SaveAndRestore();
    EXPECT_EQ(PS->Intuition, 3);
    EXPECT_EQ(heard.played, before);
    EXPECT_EQ(h.Engine().sound.get(), &heard) << "the player's sound is back afterwards";
}

TEST_F(SaveSerialTest, TheCardGameComesBackWithItsHands) {
    StartRun();
    auto* cg = &Get<CardGame>();
    cg->Panel->activeSelf = true;
    cg->CurrentBoss = guardian::kFirst + 1;
    cg->BCC = {1, 2, 0};
    cg->MyCC = {2, 0, 1};
    // Twelve entries, with a card count in the last, so a load that cut the hand to nine places
    // would lose it.
    cg->BossHand = {0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 2};  // grown past nine places
    cg->CardGameResult = 0;
    SaveAndRestore();
    // The old pointer belongs to the scene before the load.
    cg = &Get<CardGame>();
    EXPECT_TRUE(cg->Panel->activeSelf);
    EXPECT_EQ(cg->CurrentBoss, guardian::kFirst + 1);
    EXPECT_EQ(cg->BCC, (std::array<int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(cg->MyCC, (std::array<int32_t, 3>{2, 0, 1}));
    EXPECT_EQ(cg->BossHand, (std::vector<int32_t>{0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 2}));
}

// The game closed after a lost round and before its Next: the run ends as it comes back, once.
TEST_F(SaveSerialTest, ACardGameLostBeforeItsNextEndsTheRunOnceWhenItComesBack) {
    StartRun();
    auto* cg = &Get<CardGame>();
    cg->Panel->activeSelf = true;
    cg->CurrentBoss = guardian::kFirst;
    cg->BCC = {1, 1, 1};
    cg->MyCC = {1, 0, 0};
    // A result of -1 is the lost round; the test above stores 0 and gets its card game back open
    // instead.
    cg->CardGameResult = -1;
    // Read before the load, which is what counts the death. A second count would give deaths + 2
    // and fail.
    const int32_t deaths = G().profile.DCount;
    SaveAndRestore();
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(G().profile.DCount, deaths + 1);
    h.Engine().files.Flush();
    EXPECT_FALSE(h.Engine().files.Exists("MySaveData.dat")) << "the finished run is not saved again";
}

// The game closed after the first guardian's won round and before its Next: the descent
// comes with the restore, and the first floors' guide page and find, long had, stay had.
TEST_F(SaveSerialTest, ACardGameWonBeforeItsNextGoesDownAsTheGuideStoodWhenItComesBack) {
    StartRun();
    PP->StageLevel = static_cast<float>(guardian::Floor(guardian::kFirst));
    Tut->FirstNewStageTutorial = true;
    auto* cg = &Get<CardGame>();
    cg->Panel->activeSelf = true;
    cg->CurrentBoss = guardian::kFirst;
    cg->BCC = {0, 0, 1};
    cg->MyCC = {1, 1, 0};
    cg->CardGameResult = 1;
    SS->SaveGame();
    h.Engine().files.Flush();
    const int32_t items = Inv->ItemCount;
    h.Script().Int(1).Real(0.1f).Real(0.1f).Real(0.1f);  // the descent: no find before it
    QueueShop();
    h.LoadGameScene("Game");
    FindComponents();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->StageLevel, guardian::Floor(guardian::kFirst) + 1);
    EXPECT_TRUE(G().profile.BossDied[0]);
    EXPECT_EQ(Inv->ItemCount, items);
    EXPECT_TRUE(Tut->FirstNewStageTutorial);
    EXPECT_EQ(Stored().StageLevel, guardian::Floor(guardian::kFirst) + 1);
}

TEST_F(SaveSerialTest, AStoredGuardianFightShowsTheGuardian) {
    StartRun();
    // Guardians are numbered from 1 and their sprites from 0, so guardian 3 is expected to show
    // BossSprites[2].
    PA->BFight = fight::Guardian(3);
    SaveAndRestore();
    EXPECT_TRUE(PA->NewLevelBossInAction->activeSelf);
    EXPECT_EQ(PA->NewLevelBossInAction->sprite, PA->BossSprites[2]);
    EXPECT_FALSE(Get<CardGame>().Panel->activeSelf);
}

TEST_F(SaveSerialTest, AShopWithoutItsSeventhPriceIsStockedAnew) {
    StartRun();
    auto& ZS = Get<ZloiScript>();
    // A zero at index 6, the seventh price, makes the load stock the shop again instead of keeping
    // the stored prices.
    ZS.EvilItemPrices[6] = 0;
    // Queued before the load, which draws the new stock from the script; the 300 given here is the
    // price expected back.
    QueueShop(offer::kFood, 300);
    SaveAndRestore();
    EXPECT_FLOAT_EQ(Get<ZloiScript>().EvilItemPrices[6], 300);
}

TEST_F(SaveSerialTest, ThreeMembersAreAlwaysZero) {
    StartRun();
    // Nonzero values go in first, so the zeros found in the file come from saving and not from
    // fields that were empty anyway.
    PA->n = 42;
    PP->EPrice = {1, 2, 3};
    SS->SaveGame();
    const SaveData d = Stored();
    EXPECT_EQ(d.EPrice, (std::array<float, 3>{}));
    EXPECT_FALSE(d.Rew);
    EXPECT_EQ(d.n, 0);
    auto bytes = h.Engine().files.Read(SaveSerial::kFileName);
    auto doc = nrbf::Read(*bytes);
    EXPECT_TRUE(records::CheckKnownRecord(*doc)) << "the file has the record's own layout";
}

TEST_F(SaveSerialTest, AnUnreadableRunIsKeptAsideAndANewRunStarts) {
    StartRun();
    h.Engine().files.Write(SaveSerial::kFileName, "not a run");
    // Writing over the good run leaves that run as the .bak copy, so this write has to be finished
    // before the copy can be deleted.
    h.Engine().files.Flush();
    // Without its last good copy.
    h.Engine().files.Delete("MySaveData.dat.bak");
    h.Engine().files.Flush();
    h.ClearDebugLines();
    // The new run and its first offer draw from the script while the scene loads, so they are
    // queued beforehand. SaveAndRestore would not do here, as its save would replace the
    // unreadable file.
    QueueNewRun();
    QueueOffer({way::kGoAhead});
    h.LoadGameScene("Game");
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    const auto& lines = h.DebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("MySaveData.dat unreadable (") && l.find("kept aside as") != std::string::npos;
    }));
    SS = &Get<SaveSerial>();
    EXPECT_EQ(Stored().LPoints, 3) << "the new run is written";
}

TEST_F(SaveSerialTest, ADamagedRunComesBackFromItsLastGoodCopy) {
    StartRun();
    // A value that marks this save, so finding it after the load proves that the copy was read and
    // no new run was started.
    PP->Gens = 777;
    SS->SaveGame();
    h.Engine().files.Flush();
    // The good file becomes the last copy as the damaged one replaces it.
    h.Engine().files.Write(SaveSerial::kFileName, "damaged on purpose");
    h.Engine().files.Flush();
    h.ClearDebugLines();
    h.LoadGameScene("Game");
    FindComponents();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->Gens, 777);
    EXPECT_TRUE(G().profile.restoredFromBackup);
    EXPECT_TRUE(h.Engine().log.Contains("Run restored from MySaveData.dat.bak"));
    // The damaged bytes are moved to a numbered file and kept unchanged, even though the run
    // itself was recovered.
    EXPECT_EQ(*h.Engine().files.Read("MySaveData.dat.unreadable-1"), "damaged on purpose");
}

TEST_F(SaveSerialTest, AMissingRunComesBackFromItsLastGoodCopy) {
    StartRun();
    PP->Gens = 777;
    SS->SaveGame();
    h.Engine().files.Flush();
    // The same record again is not written: the copy follows only a save that changed something.
    const std::string backup = std::string(SaveSerial::kFileName) + ".bak";
    const auto before = h.Engine().files.Read(backup);
    SS->SaveGame();
    h.Engine().files.Flush();
    EXPECT_EQ(h.Engine().files.Read(backup).value(), before.value());
    EXPECT_NE(h.Engine().files.Read(SaveSerial::kFileName).value(), before.value());
    PP->Exp += 1;
    SS->SaveGame();
    h.Engine().files.Flush();
    // Deleted by the player or a sync tool, or a restore killed before its write.
    std::filesystem::remove(h.DataDir() + "/" + SaveSerial::kFileName);
    h.LoadGameScene("Game");
    FindComponents();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->Gens, 777);
    EXPECT_TRUE(h.Engine().log.Contains("Run restored from MySaveData.dat.bak"));
}

TEST_F(SaveSerialTest, ARunReadInPartKeepsItsOriginalBeside) {
    const struct {
        const char* what;
        std::function<void(nrbf::ClassBuilder&)> odd;
        const char* note;
    } cases[] = {
        {"of another type", [](nrbf::ClassBuilder& b) { b.Int32("DSteps", 3); }, "\"DSteps\" is"},
        {"no number", [](nrbf::ClassBuilder& b) { b.Single("DSteps", std::numeric_limits<float>::quiet_NaN()); },
         "not a number; left out"},
        {"endless", [](nrbf::ClassBuilder& b) { b.Single("DSteps", std::numeric_limits<float>::infinity()); },
         "not a number; left out"},
        {"a newer version's",
         [](nrbf::ClassBuilder& b) {
             b.Single("DSteps", 0);
             b.Int32("Gems", 12);
         },
         "member \"Gems\" is not the game's; left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun();
        SS->SaveGame();
        SaveData d = Stored();
        nrbf::ClassBuilder b("SaveData", "L");
        for (const auto& m : records::RunSave().members) {
            if (m.name == "DSteps") c.odd(b);
            else records::Put(b, m.name, m.value.stored.at(d));
        }
        const std::string bytes = nrbf::Write(b.Build());
        h.Engine().files.Write(SaveSerial::kFileName, bytes);
        h.Engine().files.Flush();
        h.ClearDebugLines();
        h.LoadGameScene("Game");
        FindComponents();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PP->DSteps, 0) << "left out";
        h.Engine().files.Flush();
        const auto& lines = h.DebugLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(c.note) != std::string::npos; }));
        auto kept = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("MySaveData.dat repaired; the original is kept as MySaveData.dat.repaired-");
        });
        ASSERT_NE(kept, lines.end());
        EXPECT_EQ(*h.Engine().files.Read(kept->substr(kept->rfind(' ') + 1)), bytes);
    }
}

// Another writer may leave a string null: it reads as an empty text and is written null
// again, until the game puts a text of its own there.
TEST_F(SaveSerialTest, ANullStringStaysNullUntilTheGameWritesOne) {
    StartRun();
    SS->SaveGame();
    SaveData d = Stored();
    d.CurrentMonsterName.reset();
    d.SButtons[2].reset();
    d.EvilItemNames[4].reset();
    d.EvilItemText[0].reset();
    h.Engine().files.Write(SaveSerial::kFileName, Bytes(d));
    h.Engine().files.Flush();
    h.LoadGameScene("Game");
    FindComponents();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->CurrentMonsterName, "");
    EXPECT_EQ(Get<ZloiScript>().EvilItemText[0], "");

    SS->SaveGame();
    SaveData again = Stored();
    EXPECT_EQ(again.CurrentMonsterName, std::nullopt);
    EXPECT_EQ(again.SButtons[2], std::nullopt);
    EXPECT_EQ(again.EvilItemNames[4], std::nullopt);
    EXPECT_EQ(again.EvilItemText[0], std::nullopt);
    EXPECT_EQ(again.SButtons[0], d.SButtons[0]);

    PA->CurrentMonsterName = "Rat";
    SS->SaveGame();
    EXPECT_EQ(Stored().CurrentMonsterName, "Rat");
}

TEST_F(SaveSerialTest, ARestoredRunSavesTheSameRecordAgain) {
    StartRun();
    PP->Gens = 1234.5f;
    PS->Intuition = 2;
    PP->Exp = 3;
    Tech->MyTec[2] = {true, true, false, true, false};
    Tech->UpdatePlayerAbilities();
    PA->TimeLeft = 12.5f;
    SS->SaveGame();
    // Taken after an explicit save, so the state before and after the load is compared in its
    // stored form, over the whole record.
    SaveData before = Stored();
    h.Script().Int(49);  // the learned Eyes of the Abyss look at the restored fight power once
    SaveAndRestore();
    SS->SaveGame();
    SaveData after = Stored();
    // Recomputed by the load.
    after.PPower = before.PPower;
    // These two are copied across because the load works them out anew; every other member must
    // match exactly.
    after.MadFactor = before.MadFactor;
    EXPECT_EQ(Bytes(after), Bytes(before));
}

TEST_F(SaveSerialTest, EveryRunSaveWritesTheProfile) {
    StartRun();
    G().profile.Zlo = 1234.5f;
    h.ClearDebugLines();
    SS->SaveGame();
    // The whole list is compared, so a run save logs this one line and no other.
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"Player data saved!"});
    auto bytes = h.Engine().files.Read(APlayer::kFileName);
    ASSERT_TRUE(bytes) << bytes.error();
    auto doc = nrbf::Read(*bytes);
    ASSERT_TRUE(doc) << doc.error();
    auto root = nrbf::Members::Root(*doc);
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(*root->Single("Zlo"), 1234.5f);
}

// The flesh curse clears the evolution nodes and leaves their power and the life maximum:
// the file beside the run brings them back, which the replay of no node could.
TEST_F(SaveSerialTest, AfterTheFleshCurseTheEvolutionsPowerAndLivesComeBack) {
    struct Case {
        const char* name;
        const char* kept;  // what the file beside the run holds; null: it is gone
        float power;
        int32_t lifeMax, lives;
    };
    const Case cases[] = {
        {"as the save wrote it", "", 8, 7, 6},
        {"gone: the nodes alone, as before", nullptr, 0, 3, 3},
        {"damaged", "EPower 8\nLMax 70\n", 0, 3, 3},
        {"cut short", "EPower 8\n", 0, 3, 3},
        {"written by hand", "EPower 2.5  LMax 5", 2.5f, 5, 5},
        {"a word for the power", "EPower eight\nLMax 5\n", 0, 3, 3},
        {"a number cut into the name", "EPower 8LMax 5\n", 0, 3, 3},
        {"more after the lives", "EPower 8\nLMax 5\nLMax 5\n", 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        PP->EPower = 8;
        PP->LMax = 7;
        PP->LPoints = 6;
        PA->Boss5Curse = curse::kFlesh;
        SS->SaveGame();
        h.Engine().files.Flush();
        if (!c.kept) h.Engine().files.Delete(SaveSerial::kKeptFileName);
        else if (*c.kept) h.Engine().files.Write(SaveSerial::kKeptFileName, c.kept);
        h.LoadGameScene("Game");
        FindComponents();
        EXPECT_EQ(PP->EPower, c.power);
        EXPECT_EQ(PP->LMax, c.lifeMax);
        EXPECT_EQ(PP->LPoints, c.lives);
    }

    // Without the curse the nodes give both, and the file is not asked.
    StartRun();
    PP->TreeEvo[evo::kFragile] = 1;
    SS->SaveGame();
    h.Engine().files.Write(SaveSerial::kKeptFileName, "EPower 8\nLMax 7\n");
    h.LoadGameScene("Game");
    FindComponents();
    EXPECT_EQ(PP->EPower, 1);
    EXPECT_EQ(PP->LMax, 3);
}

// The run's figures beside the run: read back only for the run they were written with, and
// a file that cannot vouch for them never stands in the way of the run.
TEST_F(SaveSerialTest, TheRunsFiguresComeBackOnlyWhenTheFileBesideVouchesForThem) {
    struct Case {
        const char* name;
        std::string tally;  // what the file beside the run holds; "-": it is gone, "": as saved
        int32_t rounds, won, lost;
        float evil;
    };
    const std::string death = std::to_string(G().profile.DCount);
    auto tally = [&](const std::string& d, const std::string& floor, const std::string& rounds,
                     const std::string& evil) {
        return "Death " + d + "\nFloor " + floor + "\nRounds " + rounds + "\nFightsWon 3\nFightsLost 2\nEvil " + evil +
               "\n";
    };
    const Case cases[] = {
        {"as the save wrote it", "", 5, 3, 2, 120.5f},
        {"an earlier save of the run", tally(death, "2", "4", "100"), 4, 3, 2, 100},
        {"gone", "-", 0, 0, 0, 0},
        {"another death's run", tally(death + "1", "4", "5", "1"), 0, 0, 0, 0},
        {"deeper than the run", tally(death, "5", "5", "1"), 0, 0, 0, 0},
        {"negative rounds", tally(death, "4", "-5", "1"), 0, 0, 0, 0},
        {"rounds beyond counting", tally(death, "4", "99999999999", "1"), 0, 0, 0, 0},
        {"evil not a number", tally(death, "4", "5", "nan"), 0, 0, 0, 0},
        {"endless evil", tally(death, "4", "5", "inf"), 0, 0, 0, 0},
        {"negative evil", tally(death, "4", "5", "-1"), 0, 0, 0, 0},
        {"cut short", "Death " + death + "\nFloor 4\nRounds 5\n", 0, 0, 0, 0},
        {"bytes of nothing", std::string("\xff\x00\x01\x02", 4), 0, 0, 0, 0},
        {"larger than a game file", std::string(std::size_t{2} << 20, '7'), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        PP->StageLevel = 4;
        PA->Rounds = 5;
        PA->FightsWon = 3;
        PA->FightsLost = 2;
        PA->EvilEarned = 120.5f;
        SS->SaveGame();
        h.Engine().files.Flush();
        if (c.tally == "-") {
            h.Engine().files.Delete(SaveSerial::kTallyFileName);
        } else if (!c.tally.empty()) {
            // Straight to the folder: the game itself writes nothing over its files' limit.
            std::ofstream(h.DataDir() + "/" + SaveSerial::kTallyFileName, std::ios::binary) << c.tally;
        }
        h.ClearDebugLines();
        h.LoadGameScene("Game");
        FindComponents();
        EXPECT_EQ(PP->StageLevel, 4) << "the run goes on";
        EXPECT_EQ(PA->Rounds, c.rounds);
        EXPECT_EQ(PA->FightsWon, c.won);
        EXPECT_EQ(PA->FightsLost, c.lost);
        EXPECT_EQ(PA->EvilEarned, c.evil);
        EXPECT_FALSE(h.Engine().files.Problem());
    }
}

TEST_F(SaveSerialTest, ResetDataDeletesTheRunSaveOnlyWhenThere) {
    StartRun();
    h.Engine().files.Write("MySaveData.dat.bak", *h.Engine().files.Read(SaveSerial::kFileName));
    h.ClearDebugLines();
    SS->ResetData();
    h.Engine().files.Flush();
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"Data reset complete!"});
    EXPECT_FALSE(h.Engine().files.Exists("MySaveData.dat"));
    EXPECT_FALSE(h.Engine().files.Exists("MySaveData.dat.bak")) << "an ended run never comes back";
    EXPECT_FALSE(h.Engine().files.Exists(SaveSerial::kKeptFileName));
    EXPECT_FALSE(h.Engine().files.Exists(SaveSerial::kTallyFileName));
    EXPECT_TRUE(h.Engine().files.Exists(APlayer::kFileName)) << "the profile outlives the run";

    h.ClearDebugLines();
    SS->ResetData();
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"No save data to delete."});
}
