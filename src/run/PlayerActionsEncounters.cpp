// Encounters and rewards of the run controller.
#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/Tutorial.h"

namespace {

// The way choice's three-way places, where the chests stand.
constexpr float kChestPlaces[3][2] = {{-250, 75}, {250, 75}, {0, -165}};

}  // namespace

float PlayerActions::KnowledgeGain(float x) {
    float gain = x * PP->StageExpMultiplier;
    if (StageTypeNow() == stage::kKnowledge) gain *= game_.engine.random().Range(1.0f, 5.0f);
    PP->Exp += gain;
    return gain;
}

float PlayerActions::EvilPayment(float x) {
    float amount = x;
    if (StageTypeNow() == stage::kEvil) amount *= game_.engine.random().Range(1.0f, 5.0f);
    game_.profile.Zlo += amount;
    game_.engine.sound->Play(sfx::kCoin);
    return amount;
}

bool PlayerActions::LootRoll() { return game_.engine.random().Range(0, RLoot) == 0; }

void PlayerActions::Found(const std::string& lead, int id, const std::string& tail) {
    if (Inventory->NewItem(id)) UpdatePlayerLog(lead + Inventory->LastNewItem->ItemTypeName + tail);
}

void PlayerActions::MagnificentLoot() {
    if (StageTypeNow() == stage::kEmpty) return;
    if (LootRoll()) GetReward(loot::kBookOrTablets);
    GetReward(loot::kFood);
    if (LootRoll()) GetReward(loot::kFood);
    GetReward(loot::kEquipment);
    if (LootRoll()) GetReward(loot::kEquipment);
}

void PlayerActions::BattleRewards(int Rew) {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    const auto& tt = game_.texts.TechniquesText;
    const bool empty = StageTypeNow() == stage::kEmpty;

    if (!Tutorial->FirstItemDropTutorial) {
        game_.profile.Tutorial = tutorial::kItemDrop;
        Tutorial->ShowTutorial();
        Tutorial->FirstItemDropTutorial = true;
        GetReward(random.Range(loot::kBookOrTablets, loot::kEquipment + 1));
    }

    auto knowledgeLine = [&](float gain) {
        UpdatePlayerLog("<color=#7D7AFF>" + platform::FormatWhole(gain) + pa[text::kKnowledgeReceived]);
    };

    if (Rew == reward::kFind) {
        knowledgeLine(KnowledgeGain(random.Range(1.0f, 10.0f)));
        if (random.Range(0, 5) == 0) GetReward(loot::kNote);
        if (!empty) {
            const int32_t q = (RLoot / 2) * 5;
            if (random.Range(0, q) == 0) GetReward(loot::kFood);
            else if (random.Range(0, q) != 0) UpdatePlayerLog(pa[text::kNothingHere]);
            else GetReward(loot::kEquipment);
        }
    } else if (Rew == reward::kVictory || Rew == reward::kTitledVictory) {
        const float gain = KnowledgeGain(random.Range(0.0f, Rew == reward::kVictory ? 36.0f : 80.0f));
        UpdatePlayerLog(pa[text::kVictory]);
        game_.engine.sound->Play(sfx::kWin);
        knowledgeLine(gain);
        if (!empty) {
            if (Rew == reward::kTitledVictory || random.Range(0, 10) == 0) GetReward(loot::kBookOrTablets);
            if (LootRoll()) GetReward(loot::kFood);
            if (LootRoll()) GetReward(loot::kEquipment);
        }
        PS->GFactor = 1;
        if (Rew == reward::kTitledVictory) BFight = fight::kOrdinary;
    } else if (Rew == reward::kMagnificentChest) {
        UpdatePlayerLog(pa[text::kMagnificentChestChosen]);
        MagnificentLoot();
    } else if (Rew == reward::kOrdinaryChest) {
        UpdatePlayerLog(pa[text::kOrdinaryChestChosen]);
        const int32_t will = Tech->Abilities[technique::kRoyalWill];
        if (will >= 1 && random.Range(0, 100) < will) {
            UpdatePlayerLog(tt[text::kWillChangesReality]);
            UpdatePlayerLog(tt[text::kChestBecameMagnificent]);
            MagnificentLoot();
        } else if (!empty) {
            GetReward(loot::kFood);
            if (LootRoll()) GetReward(loot::kEquipment);
        }
    } else if (Rew == reward::kAwfulChest) {
        UpdatePlayerLog(pa[text::kAwfulChestChosen]);
        const int32_t vigilance = Tech->Abilities[technique::kConstantVigilance];
        if (vigilance >= 1 && random.Range(0, 20) < vigilance) {
            UpdatePlayerLog(tt[text::kTrapAvoided]);
        } else {
            BR = random.Range(1, 3);
            platform::AddSaturating(PP->LPoints, -BR);
            UpdatePlayerLog(BR == 1 ? pa[text::kTrapOneLife] : pa[text::kTrapTwoLives]);
            const float amount = EvilPayment(random.Range(0.0f, 500.0f));
            UpdatePlayerLog("<color=#FFBA00> " + platform::FormatWhole(amount) + pa[text::kEvilReceived]);
            if (random.Range(0, 2) == 0 && !empty) {
                const bool mushrooms = StageTypeNow() == stage::kMushroom;
                Found(mushrooms ? "<color=#88FF9C>" : "<color=#FFBA00>",
                      mushrooms ? items::Draw(random, pool::kMushrooms) : item::kScarySkull, pa[text::kItemReceived]);
            }
        }
    }
    PP->MyLifes();
}

void PlayerActions::GetReward(int Rew) {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    // On a mushroom floor every find but a note is a mushroom, drawn in place of its id.
    const bool mushrooms = StageTypeNow() == stage::kMushroom;
    auto mushroom = [&] { return items::Draw(random, pool::kMushrooms); };
    auto mushroomOr = [&](int32_t id) { return mushrooms ? mushroom() : id; };
    auto find = [&](uint32_t pools) { return mushrooms ? mushroom() : items::Draw(random, pools); };

    if (Rew == loot::kBookOrTablets) {
        BR = items::Draw(random, pool::kBooks);
        const std::string colour = mushrooms ? "<color=#88FF9C>" : "<color=#7D7AFF>";
        if (random.Range(0, 2) != 0) {
            Found(colour, mushroomOr(BR), pa[text::kItemReceived]);
        } else {
            const int32_t tablets = random.Range(1, 4);
            for (int i = 0; i < tablets; ++i) Found(colour, mushroomOr(item::kAbilityTablet), pa[text::kItemReceived]);
        }
    } else if (Rew == loot::kFood) {
        Found(pa[text::kFoundFood], find(pool::kFoods), "</color>.");
    } else if (Rew == loot::kEquipment) {
        const int32_t id = find(pool::kEquipment);
        const std::string& lead = mushrooms            ? pa[text::kFoundFood]
                                  : items::IsTrash(id) ? pa[text::kFoundTrash]
                                                       : pa[text::kFoundNiceStuff];
        Found(lead, id, "</color>.");
    } else if (Rew == loot::kNote) {
        Found(pa[text::kFoundTrash], item::kNote, "</color>.");
    }
}

void PlayerActions::ASpring() {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    if (PP->TreeEvo[evo::kWandering] == 1) {
        PP->LPoints = 5;  // MyLifes cuts it to the maximum
        UpdatePlayerLog(pa[text::kGladToBeAlive]);
    }
    RRR = random.Range(0, 4);
    platform::AddSaturating(PP->LPoints, RRR <= 2 ? 1 : -1);
    UpdatePlayerLog(RRR <= 2 ? pa[text::kSpringHealed] : pa[text::kPoisonedSpring]);
    if (PP->TreeEvo[evo::kSlacker] == 1 && random.Range(0, 2) == 1) {
        if (Inventory->NewItem(item::kFroggy)) UpdatePlayerLog(pa[text::kFroggyAtFountain]);
    }
}

void PlayerActions::ASanctuary() {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    const bool appraised = PS->Appraisal >= 4;
    RRR = random.Range(0, 15);
    if (RRR == 0) {
        Blessing = 0;
        Curse = 1;
        UpdatePlayerLog(pa[text::kSanctuaryForgiven]);
    } else if (RRR <= 9) {
        SSS = random.Range(0.0f, 0.5f);
        Blessing += SSS;
        UpdatePlayerLog(pa[text::kSanctuaryBlessed]);
        if (appraised)
            UpdatePlayerLog(pa[text::kAppraisalBlessing] + platform::FormatWhole(Blessing * 100) +
                            pa[text::kBlessingPercent]);
    } else if (PP->TreeEvo[evo::kCursed] == 1) {
        Curse *= random.Range(1.0f, 1.5f);
        UpdatePlayerLog(pa[text::kSanctuaryCursedPurple]);
    } else {
        Curse *= random.Range(0.5f, 1.0f);
        UpdatePlayerLog(pa[text::kSanctuaryCursedBlack]);
        if (appraised)
            UpdatePlayerLog(pa[text::kAppraisalCurse] + platform::FormatWhole(100 - Curse * 100) +
                            pa[text::kCursePercent]);
    }
}

void PlayerActions::ASRoom() {
    platform::Random& random = game_.engine.random();
    TimerBar->activeSelf = false;
    BGanim->animFlags["isWalking"] = false;

    platform::UiObject* buttons[3] = {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3};
    platform::UiObject* labels[3] = {ResumeS->BText1, ResumeS->BText2, ResumeS->BText3};
    int32_t* codes[3] = {&ResumeS->BInt1, &ResumeS->BInt2, &ResumeS->BInt3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->rect.x = kChestPlaces[i][0];
        buttons[i]->rect.y = kChestPlaces[i][1];
        buttons[i]->activeSelf = true;
        labels[i]->text = game_.texts.PAText[text::kChest] + " № " + std::to_string(i + 1);
        *codes[i] = random.Range(way::kFirstChest, way::kLastChest + 1);
    }
    PS->AIntuition();
}

void PlayerActions::Thinkings() {
    platform::Random& random = game_.engine.random();
    if (random.Range(0, 4) != 0) return;
    // A thought is drawn as its PAText index; the last six speak for a skill, and only while
    // it is not lost.
    static_assert(text::kThought.back() - text::kThought.front() + 1 == static_cast<int>(text::kThought.size()));
    const int32_t k = random.Range(text::kThought.front(), text::kThought.back() + 1);
    const int32_t speaker[6] = {PS->Intuition, PS->Greed, PS->Insanity, PS->Obsession, PS->Vanity, PS->Cowardice};
    const int32_t first = text::kThought.back() - 5;
    if (k >= first && speaker[k - first] < 0) return;
    UpdatePlayerLog(game_.texts.PAText[k]);
}

void PlayerActions::ASleep() {
    platform::Random& random = game_.engine.random();
    const auto& zs = game_.texts.ZSText;
    const int32_t r = random.Range(0, 100);
    if (r <= 9) {
        platform::AddSaturating(PP->LPoints, 1);
        UpdatePlayerLog(zs[text::kSleepLife]);
    } else if (r <= 19) {
        const float v = PP->StageMultiplier * random.Range(0, 50);
        PP->PlayerPower += v;
        UpdatePlayerLog(zs[text::kSleepPower] + platform::FormatHash(v) + ".");
    } else if (r <= 59) {
        float v = PP->StageExpMultiplier * random.Range(0, 50);
        if (StageTypeNow() == stage::kKnowledge) v *= random.Range(1.0f, 5.0f);
        PP->Exp += v;
        UpdatePlayerLog(zs[text::kSleepKnowledge] + platform::FormatHash(v) + ".");
    } else {
        float v = static_cast<float>(random.Range(0, 250));
        if (StageTypeNow() == stage::kEvil) v *= random.Range(1.0f, 5.0f);
        game_.profile.Zlo += v;
        UpdatePlayerLog(zs[text::kSleepWickedness] + platform::FormatHash(v) + ".");
    }
}
