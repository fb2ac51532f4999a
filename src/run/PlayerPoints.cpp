#include "run/PlayerPoints.h"

#include <algorithm>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/UIItem.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "shell/Tutorial.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kCyan{0, 255, 255, 255};
constexpr platform::Color kDarkGrey{41, 41, 41, 255};
constexpr platform::Color kHidden{0, 0, 0, 0};

// The three icons by number of lives: hidden, or the colour of the lives each one counts.
constexpr platform::Color kLifeIcons[8][3] = {
    {kHidden, kHidden, kHidden}, {kWhite, kHidden, kHidden}, {kWhite, kWhite, kHidden}, {kWhite, kWhite, kWhite},
    {kCyan, kWhite, kWhite},     {kCyan, kCyan, kWhite},     {kCyan, kCyan, kCyan},     {kDarkGrey, kCyan, kCyan}};

void ShowIcon(platform::UiObject& icon, int lives, int number, platform::Color color) {
    icon.activeSelf = lives >= number;
    if (icon.activeSelf) icon.spriteColor = color;
}

}  // namespace

PlayerPoints::PlayerPoints(SceneContext& c) : game_(c.game) { c.PP = this; }

void PlayerPoints::Connect(const SceneContext& c) {
    Tutorial = c.Tutorial;
    Inventory = c.Inventory;
    PA = c.PA;
    Tech = c.Tech;
    SS = c.SS;
    Life1 = &c.Object("Life1");
    Life2 = &c.Object("Life2");
    Life3 = &c.Object("Life3");
    GenText = &c.Object("GenText");
    ExpText = &c.Object("ExpText");
    ZloText = &c.Object("ZloText");
}

void PlayerPoints::Start() {
    for (std::size_t k = 0; k < MonsterName.size(); ++k) MonsterName[k] = game_.texts.OtherText[text::kMonsterNames[k]];
    MonsterPower = {100, 250, 450, 650, 800, 950, 1150, 1300, 1600, 10000};
}

int32_t PlayerPoints::MonsterKind(const std::string& name) const {
    // From the texts, not MonsterName: a restored fight asks before the tables are filled.
    int32_t kind = -1;
    std::size_t matched = 0;
    for (std::size_t k = 0; k < text::kMonsterNames.size(); ++k) {
        const std::string& kindName = game_.texts.OtherText[text::kMonsterNames[k]];
        if (!kindName.empty() && kindName.size() > matched && name.rfind(kindName, 0) == 0) {
            kind = static_cast<int32_t>(k);
            matched = kindName.size();
        }
    }
    return kind;
}

void PlayerPoints::MyLifes() {
    if (LPoints > LMax) LPoints = LMax;

    const int row = std::clamp(LPoints, 0, 7);
    ShowIcon(*Life1, LPoints, 1, kLifeIcons[row][0]);
    ShowIcon(*Life2, LPoints, 2, kLifeIcons[row][1]);
    ShowIcon(*Life3, LPoints, 3, kLifeIcons[row][2]);

    GenText->text = platform::FormatWhole(Gens);
    ExpText->text = platform::FormatWhole(Exp);
    ZloText->text = platform::FormatWhole(game_.profile.Zlo);

    if (!Tutorial->FirstLoseTutorial && (LPoints == 1 || LPoints == 2)) {
        game_.profile.Tutorial = tutorial::kLose;
        Tutorial->ShowTutorial();
        Tutorial->FirstLoseTutorial = true;
        FroggyGift();
    }
    if (!Tutorial->FirstLastLifeTutorial && LPoints == 1) {
        game_.profile.Tutorial = tutorial::kLastLife;
        Tutorial->ShowTutorial();
        Tutorial->FirstLastLifeTutorial = true;
        FroggyGift();
    }

    if (LPoints > 0) {
        SS->SaveGame();
        return;
    }

    // Out of lives. The rescues do not save: the next save point does.
    platform::Random& random = game_.engine.random();
    if (!Tutorial->FirstDiedTutorial) {
        game_.profile.Tutorial = tutorial::kDied;
        Tutorial->ShowTutorial();
        Tutorial->FirstDiedTutorial = true;
        FroggyGift();
        LPoints = 1;
        Life1->activeSelf = true;
        Life1->spriteColor = kWhite;
    } else if (Tech->Abilities[technique::kUnbreakableFoundation] >= 1 &&
               random.Range(0, 20) < Tech->Abilities[technique::kUnbreakableFoundation]) {
        PA->UpdatePlayerLog(game_.texts.TechniquesText[text::kFoundationSaves]);
        LPoints = 1;
    } else if (Tech->Abilities[technique::kRoyalWill] >= 1 &&
               random.Range(0, 100) < Tech->Abilities[technique::kRoyalWill]) {
        PA->UpdatePlayerLog(game_.texts.TechniquesText[text::kWillOvercomesDeath]);
        LPoints = 1;
    } else {
        PA->YouDied();
    }
}

void PlayerPoints::FroggyGift() {
    if (Inventory->NewItem(item::kFroggy))
        PA->UpdatePlayerLog(game_.texts.PAText[text::kFoundFood] + Inventory->LastNewItem->ItemTypeName + "</color>.");
}

void PlayerPoints::NewEvilPrices() {
    platform::Random& random = game_.engine.random();
    EPrice[0] = random.Range(50.0f, 750.0f);
    EPrice[1] = random.Range(250.0f, 5000.0f);
    EPrice[2] = random.Range(500.0f, 3000.0f);
    for (int i = 0; i < 3; ++i)
        if (ETPrice[i]) ETPrice[i]->text = platform::FormatWhole(EPrice[i]);
}
