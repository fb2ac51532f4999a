// Encounters and rewards: finds by the way, victories and chests on ordinary, empty and
// mushroom floors, springs, sanctuaries, secret rooms, thoughts and sleep.
#include <functional>
#include <string>
#include <vector>

#include "game/Codes.h"
#include "game/TextIds.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "run/DungeonFixture.h"

// Scripts the luck of a run and checks what it hands out: a test queues random draws in the order
// the run code takes them, calls a reward, spring, sanctuary, thought or sleep method, then
// compares items, lives, multipliers and the log. An empty queue afterwards shows that no expected
// draw was skipped. The floor type, techniques and evolutions are set first, because they decide
// which draws are taken. Lives, items and log lines build up across the calls of a test, so many
// checks compare with a count taken just before.
class Encounters : public DungeonFixture {
protected:
    // The id of the item created last.
    int LastId() const { return Inv->LastNewItem->IId; }
};

TEST_F(Encounters, FindByTheWayWithLootDivisorFour) {
    struct Case {
        const char* name;
        std::vector<int> draws;  // after the knowledge and note draws
        int items;
        std::string line;
    };
    const Case cases[] = {
        {"food, 1 in 10", {0, item::kLastMushroom}, 1, "You found <color=#88FF9C>Food</color>."},
        {"equipment, 9 in 100", {3, 0, item::kSword}, 1, "You found <color=#FF9999>Nice stuff</color>."},
        {"trash", {9, 0, item::kFirstTrash}, 1, "You found <color=#FFF767>Trash</color>."},
        {"nothing", {1, 9}, 0, "Nothing seems to be here."},
    };
    ASSERT_EQ(PA->RLoot, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int items = Items();
        h.Script().Real(4).Int(1);
        for (int v : c.draws) h.Script().Int(v);
        if (items::IsEquipment(c.draws.back())) h.Script().Real(10);  // the power of new equipment
        PA->BattleRewards(reward::kFind);
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(Items(), items + c.items);
        EXPECT_EQ(LastLog(), c.line);
    }
    // The loot draws run over 0..9: (RLoot / 2) * 5.
    EXPECT_NE(h.Script().History().find("int 0..9 -> 3; int 0..9 -> 0"), std::string::npos);
    EXPECT_EQ(LogLines()[LogLines().size() - 2], "<color=#7D7AFF>4" + Texts(0));
}

TEST_F(Encounters, EmptyFloorGivesKnowledgeButNoItems) {
    SetStageType(stage::kEmpty);
    const int items = Items();
    // One draw is enough for this victory: the empty floor skips the note and loot draws that
    // follow the knowledge on an ordinary floor.
    h.Script().Real(30);
    PA->BattleRewards(reward::kVictory);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FLOAT_EQ(PP->Exp, 30);
    EXPECT_EQ(LogLines()[LogLines().size() - 2], Texts(text::kVictory));

    // The awful chest's trap still bites, but leaves no skull.
    h.Script().Int(1).Real(200).Int(0);
    // The draws are one life lost, 200 evil points and the 0 that leads to a skull elsewhere. That
    // last one is taken here too, though no item follows, so it must be queued.
    PA->BattleRewards(reward::kAwfulChest);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 2);
    EXPECT_EQ(LastLog(), "<color=#FFBA00> 200" + Texts(text::kEvilReceived));
    EXPECT_EQ(Items(), items);
}

TEST_F(Encounters, MushroomFloorTurnsEveryFindButNotesIntoMushrooms) {
    SetStageType(stage::kMushroom);
    const std::string green = "<color=#88FF9C>";
    const int evilMushroom = item::kEvilMushroom;
    // A book or tablets: BR, the branch, then a mushroom for each item.
    h.Script().Int(3).Int(1).Int(evilMushroom);
    PA->GetReward(loot::kBookOrTablets);
    EXPECT_EQ(LastId(), evilMushroom);
    EXPECT_EQ(LastLog(), green + "Food" + Texts(text::kItemReceived));
    // Branch 0 means tablets, and the 2 after it is their number, so two mushrooms are drawn. The
    // last one drawn is the one that LastId() sees.
    h.Script().Int(3).Int(0).Int(2).Int(item::kFirstMushroom).Int(item::kLastMushroom);
    PA->GetReward(loot::kBookOrTablets);
    EXPECT_EQ(LastId(), item::kLastMushroom);
    // Food and equipment.
    h.Script().Int(item::kFirstMushroom);
    PA->GetReward(loot::kFood);
    EXPECT_EQ(LastId(), item::kFirstMushroom);
    // A single draw replaces both the kind and the power of equipment, and the find is then
    // announced as food.
    h.Script().Int(item::kLastMushroom);
    PA->GetReward(loot::kEquipment);
    EXPECT_EQ(LastId(), item::kLastMushroom);
    EXPECT_EQ(LastLog(), "You found <color=#88FF9C>Food</color>.");
    // A note stays a note.
    PA->GetReward(loot::kNote);
    EXPECT_EQ(LastId(), item::kNote);
    // The awful chest's skull.
    h.Script().Int(1).Real(0).Int(0).Int(evilMushroom);
    // The trap itself is unchanged: one life, no evil points, the skull's draw. Only then is the
    // mushroom drawn that takes the skull's place.
    PA->BattleRewards(reward::kAwfulChest);
    EXPECT_EQ(LastId(), evilMushroom);
    EXPECT_EQ(LastLog(), green + "Food" + Texts(text::kItemReceived));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
}

TEST_F(Encounters, ChestsThroughTheWayButtons) {
    // A secret room: three chests at the three-way places.
    SetRound(way::kSecretRoom, 30, 5, 0);
    // No fight, the room, the chests, Intuition's chance.
    h.Script().Int(50).Int(0).Int(reward::kMagnificentChest).Int(reward::kOrdinaryChest).Int(reward::kAwfulChest);
    h.Script().Int(99);
    // Chests are drawn for the three places in order, so the first button holds the magnificent
    // one and BInt3 the awful one. The 99 for Intuition comes after them.
    h.Advance(5.1f);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_FALSE(PA->TimerBar->activeSelf);
    EXPECT_EQ(ResumeS->BText2->text, "Chest № 2");
    EXPECT_EQ(ResumeS->BInt3, reward::kAwfulChest);
    h.Advance(1);
    EXPECT_FALSE(PA->TimerBar->activeSelf) << "the timer waits for a chest";

    // The magnificent chest: every loot roll won.
    const int items = Items();
    // Taken while the round is stopped, after a further second has passed, so that the comparison
    // after the press shows that waiting used up no time.
    const float left = PA->TimeLeft;
    // The first 0 wins the roll for the book, whose own draws are the two 1s. One food is certain;
    // the next 0 wins the roll for a second.
    h.Script().Int(0).Int(1).Int(1).Int(item::kScarySkull + 1).Int(0).Int(item::kFroggy - 1);  // a book, two foods
    // Trash follows the same pattern, one certain piece and one for a won roll, but each piece
    // also draws its power. With the book and two foods that makes five items.
    h.Script().Int(item::kFirstTrash).Real(5).Int(0).Int(item::kFirstTrash + 1).Real(5);       // two pieces of trash
    ASSERT_TRUE(h.Press(*ResumeS->Button1));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(Items(), items + 5);
    EXPECT_TRUE(PA->TimerBar->activeSelf);
    EXPECT_FLOAT_EQ(PA->TimeLeft, left) << "the round goes on where it stopped";
    EXPECT_NE(h.Script().History().find("int 0..3"), std::string::npos) << "loot rolls of 1 in RLoot";
}

TEST_F(Encounters, OrdinaryChestAndRoyalWill) {
    const int items = Items();
    // Food, a loot roll won, trash and its power.
    h.Script().Int(item::kScarySkull).Int(0).Int(item::kFirstTrash + 3).Real(3);
    PA->BattleRewards(reward::kOrdinaryChest);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(Items(), items + 2);

    // Royal Will at 2 makes the chest magnificent below 2 in 100; every loot roll lost
    // leaves the magnificent chest's two certain finds.
    Tech->Abilities[technique::kRoyalWill] = 2;
    // The first 1 is below 2, so Royal Will acts. The other three lone 1s lose the rolls for the
    // book, the second food and the second trash; what remains is one food, and one trash of power
    // 7.
    h.Script().Int(1).Int(1).Int(item::kFirstFood).Int(1).Int(item::kFirstTrash).Real(7).Int(1);
    PA->BattleRewards(reward::kOrdinaryChest);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(Items(), items + 4);
    const auto lines = LogLines();
    // The two lines of the technique come before the two finds, which places them fourth and third
    // from the end.
    EXPECT_EQ(lines[lines.size() - 4], G().texts.TechniquesText[50]);
    EXPECT_EQ(lines[lines.size() - 3], G().texts.TechniquesText[51]);
}

TEST_F(Encounters, AwfulChestTrapAndConstantVigilance) {
    Tech->Abilities[technique::kConstantVigilance] = 4;
    // A draw of 3 is below the technique's 4 and averts the whole trap: no life, evil or skull
    // draw follows, so nothing else is queued.
    h.Script().Int(3);
    PA->BattleRewards(reward::kAwfulChest);
    EXPECT_EQ(LastLog(), G().texts.TechniquesText[45]);
    EXPECT_EQ(PP->LPoints, 3);

    const int items = Items();
    // A draw of 4 is no longer below 4, so the trap springs: 2 lives go, leaving 1 of 3, then 100
    // evil points are paid and the skull is drawn.
    h.Script().Int(4).Int(2).Real(100).Int(0);
    PA->BattleRewards(reward::kAwfulChest);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PP->LPoints, 1);
    EXPECT_TRUE(Logged(Texts(11)));
    EXPECT_EQ(Items(), items + 1);
    EXPECT_EQ(LastId(), item::kScarySkull);
    EXPECT_EQ(LastLog(), "<color=#FFBA00>Food" + Texts(text::kItemReceived));
}

TEST_F(Encounters, SpringsAndSanctuaries) {
    // A spring draw of 2 heals one life and a 3 poisons for one, so lives go from 3 to 4 and back
    // to 3. ASpring itself does not hold them to a maximum.
    h.Script().Int(2);
    PA->ASpring();
    EXPECT_EQ(PP->LPoints, 4) << "MyLifes cuts it later";
    h.Script().Int(3);
    PA->ASpring();
    EXPECT_EQ(PP->LPoints, 3);
    EXPECT_EQ(LastLog(), Texts(27));

    // The Cursed Skeleton's boost is forgiven like any curse.
    PP->TreeEvo[evo::kCursed] = 1;
    // Curse is a multiplier on the hero's power, neutral at 1, and Blessing is a share added to 1,
    // neutral at 0. With this evolution the curse can exceed 1 and so strengthen the hero.
    h.Script().Int(12).Real(1.5f);
    PA->ASanctuary();
    EXPECT_FLOAT_EQ(PA->Curse, 1.5f);
    h.Script().Int(5).Real(0.25f);
    PA->ASanctuary();
    EXPECT_FLOAT_EQ(PA->Blessing, 0.25f);
    // A draw of 0 forgives: both values return to neutral and no further number is drawn.
    h.Script().Int(0);
    PA->ASanctuary();
    EXPECT_FLOAT_EQ(PA->Blessing, 0);
    EXPECT_FLOAT_EQ(PA->Curse, 1);
    EXPECT_EQ(LastLog(), Texts(28));

    PP->TreeEvo[evo::kCursed] = 0;
    PS->Appraisal = 4;
    // The log gives a curse as the percentage lost: a multiplier of 0.75 takes away 1 - 0.75,
    // shown as 25.
    h.Script().Int(14).Real(0.75f);
    PA->ASanctuary();
    EXPECT_EQ(LastLog(), Texts(34) + "25" + Texts(35));
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
}

TEST_F(Encounters, ThoughtsSpeakForSkillsNotLost) {
    const int lines = PA->LogLength;
    // The first draw decides whether a thought comes at all. A 1 stops there; a 0 goes on to draw
    // the index of the line.
    h.Script().Int(1);
    PA->Thinkings();
    h.Script().Int(0).Int(52);  // Greed is locked
    PA->Thinkings();
    EXPECT_EQ(PA->LogLength, lines);
    PS->Greed = 0;
    h.Script().Int(0).Int(52);
    PA->Thinkings();
    EXPECT_EQ(LastLog(), Texts(52));
    h.Script().Int(0).Int(45);
    PA->Thinkings();
    EXPECT_EQ(LastLog(), Texts(45));
}

TEST_F(Encounters, SleepSteps) {
    SetStageType(stage::kKnowledge);
    struct Case {
        int r;
        std::vector<int> ints;
        float factor;  // -1: none
        const char* line;
    };
    // The first number picks the step. Restoring a life needs no more, power takes its amount as
    // drawn, and knowledge on this floor multiplies 10 by 2.5 to get 25. An amount of 0 is printed
    // as an empty string, which is why the last line has no number.
    const Case cases[] = {
        {5, {}, -1, "<color=#AA04FF>Sleep:</color> You restored <color=#60FF76>1 life</color>. "},
        {15, {10}, -1, "<color=#AA04FF>Sleep:</color> <color=#FFB4B4>Power</color> increased by 10."},
        {40, {10}, 2.5f, "<color=#AA04FF>Sleep:</color> <color=#7D7AFF>Knowledge</color> increased by 25."},
        {60, {0}, -1, "<color=#AA04FF>Sleep:</color> <color=#FFBA00>Wickedness</color> increased by ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        h.Script().Int(c.r);
        for (int v : c.ints) h.Script().Int(v);
        if (c.factor >= 0) h.Script().Real(c.factor);
        PA->ASleep();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(LastLog(), c.line);
    }
    // Checked after all four steps, this also shows that only the knowledge step adds to Exp.
    EXPECT_FLOAT_EQ(PP->Exp, 25);
}

TEST_F(Encounters, SpringEvolutions) {
    struct Case {
        int node;
        std::vector<int> draws;  // the spring's draw, then the Froggy's
        int lives;               // before MyLifes cuts them
        bool froggy;
    };
    // Wandering starts from 5 whatever the lives were, so a poisoning gives 4 and a healing 6.
    // Slacker keeps the 3 it had and takes one more draw, where 1 brings the Froggy and 0 does
    // not.
    const Case cases[] = {
        {evo::kWandering, {3}, 4, false},   // lives set to 5, then poisoned
        {evo::kWandering, {0}, 6, false},   // lives set to 5, then one more
        {evo::kSlacker, {0, 1}, 4, true},   // a Froggy by the fountain
        {evo::kSlacker, {3, 0}, 2, false},  // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("node " + std::to_string(c.node) + ", spring " + std::to_string(c.draws[0]));
        PP->TreeEvo = {};
        PP->TreeEvo[c.node] = 1;
        PP->LPoints = 3;
        const int items = Items();
        // A marker in the log: finding it right before the expected lines proves that the spring
        // wrote those lines and no others.
        PA->UpdatePlayerLog("before");
        for (int v : c.draws) h.Script().Int(v);
        PA->ASpring();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PP->LPoints, c.lives);
        EXPECT_EQ(Items(), items + (c.froggy ? 1 : 0));
        if (c.froggy) {
            EXPECT_EQ(LastId(), item::kFroggy);
        }
        // The order matters: the evolution speaks before the spring's own result, and the Froggy
        // comes last.
        std::vector<std::string> expected;
        if (c.node == evo::kWandering) expected.push_back(Texts(25));
        expected.push_back(Texts(c.draws[0] == 3 ? 27 : 26));
        if (c.froggy) expected.push_back(Texts(70));
        const auto lines = LogLines();
        EXPECT_EQ(std::vector<std::string>(lines.end() - expected.size(), lines.end()), expected);
        EXPECT_EQ(lines[lines.size() - expected.size() - 1], "before");
    }
}

TEST_F(Encounters, BooksAndTabletsOnAnOrdinaryFloor) {
    const std::string blue = "<color=#7D7AFF>";
    int items = Items();
    // BR is the offset of the book from the first one, so 3 gives kFirstBook + 3. The following 1
    // keeps the book.
    h.Script().Int(3).Int(1);  // BR, then the book itself
    PA->GetReward(loot::kBookOrTablets);
    EXPECT_EQ(LastId(), item::kFirstBook + 3);
    EXPECT_EQ(Items(), items + 1);
    EXPECT_EQ(LastLog(), blue + "Book" + Texts(text::kItemReceived));

    items = Items();
    // BR is drawn before the branch, so it is used up even when tablets replace the book. Each
    // tablet is then logged on its own line.
    h.Script().Int(3).Int(0).Int(3);  // BR, tablets instead, three of them
    PA->GetReward(loot::kBookOrTablets);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(LastId(), item::kAbilityTablet);
    EXPECT_EQ(Items(), items + 3);
    const auto lines = LogLines();
    for (size_t i = lines.size() - 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], blue + G().texts.ILText[69] + Texts(text::kItemReceived));
}

// A full inventory loses the find: it is not announced, neither under the new item's name nor
// under the name of the item made last.
TEST_F(Encounters, AFindTheFullInventoryRefusesIsNotAnnounced) {
    // Each pass adds one food, so the loop ends exactly when the ordinary slots are full, and food
    // is the item made last.
    while (Items() < Inventory::kOrdinarySlots) {  // food in every free slot
        h.Script().Int(item::kFirstFood);
        PA->GetReward(loot::kFood);
    }
    const std::string full = G().texts.OtherText[1];
    const struct {
        const char* what;
        // The draws are queued inside the call, not while the table is built, so each case finds
        // only its own in the queue.
        std::function<void()> find;
    } cases[] = {
        {"food",
         [&] {
             h.Script().Int(item::kFroggy);
             PA->GetReward(loot::kFood);
         }},
        {"a book",
         [&] {
             h.Script().Int(3).Int(1);
             PA->GetReward(loot::kBookOrTablets);
         }},
        {"equipment",
         [&] {
             // No power is queued: the full inventory refuses the sword after its kind is drawn
             // but before its power is.
             h.Script().Int(item::kSword);
             PA->GetReward(loot::kEquipment);
         }},
        {"a note", [&] { PA->GetReward(loot::kNote); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PA->UpdatePlayerLog("before");
        c.find();
        EXPECT_EQ(LogLines().back(), full);
        EXPECT_EQ(LogLines()[LogLines().size() - 2], "before");
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }
}

TEST_F(Encounters, FirstItemDropTutorialGivesAFindBeforeTheReward) {
    Tut->FirstItemDropTutorial = false;
    const int items = Items();
    // The tutorial's find takes its draws before those of the victory, so they must be queued
    // first.
    h.Script().Int(loot::kFood).Int(item::kLastMushroom);  // the tutorial's kind, a food
    QueueEmptyVictory();
    PA->BattleRewards(reward::kVictory);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(G().profile.Tutorial, tutorial::kItemDrop + 1) << "its first page shown";
    EXPECT_TRUE(Tut->FirstItemDropTutorial);
    EXPECT_EQ(Items(), items + 1);
    EXPECT_TRUE(Logged("You found <color=#88FF9C>Food</color>."));

    // Only once.
    QueueEmptyVictory();
    PA->BattleRewards(reward::kVictory);
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(Items(), items + 1);
}

TEST_F(Encounters, MagnificentChestOnAnEmptyFloorDrawsNothing) {
    SetStageType(stage::kEmpty);
    const int items = Items();
    // Unlike the awful chest, this one stops on an empty floor before its first roll and only logs
    // a line.
    PA->BattleRewards(reward::kMagnificentChest);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(LastLog(), Texts(7));
}
