#include "run/NewGame.h"

#include <iterator>
#include <string>
#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/ZloiScript.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/Tutorial.h"

namespace {

// The label of a label object, or of a button's or window's first child.
void Label(platform::UiObject* target, const std::string& text) {
    if (!target) return;
    if (!target->children().empty()) target = target->children()[0].get();
    target->text = text;
}

// The card game's rules, label by label: each duel's opening, title and five rules, the
// rules button, the fourth guardian's curses and the fifth guardian's texts.
// clang-format off
constexpr std::array<int, 27> kCardGameRules = {
    text::kRoundRule, text::kSlaveKingDeathTitle, text::kTwoEqualCards, text::kKingSubduesSlave, text::kDeathKillsAny,
        text::kKingsWin, text::kBothKingsDead,
    text::kRoundRule, text::kCoinGoblinTreasureTitle, text::kTwoCoins, text::kCoinBribesGoblin,
        text::kTreasureSwallowsCoin, text::kGoblinStealsCoins, text::kCoinsWin,
    text::kRoundRule, text::kDollGirlThreadTitle, text::kDollCount, text::kDollShownGirl, text::kDollRunsAway,
        text::kGirlSews, text::kDollsWin,
    text::kRules,
    text::kDiseaseRule, text::kDegradationRule, text::kPsychosisRule,
    text::kLastGuardianRule, text::kLastGuardianCurses};
// clang-format on

}  // namespace

NewGame::NewGame(SceneContext& c) : game_(c.game) { c.NG = this; }

void NewGame::Connect(const SceneContext& c) {
    PP = c.PP;
    PS = c.PS;
    PA = c.PA;
    Tech = c.Tech;
    ZS = c.ZS;
    Inventory = c.Inventory;
    SS = c.SS;
    ResumeS = c.ResumeS;
    Tutorial = c.Tutorial;
    ES = c.ES;
    // The labels the start names in the menu's language.
    const char* const labels[] = {"CFloor",          "DPanelText",    "EvolutionTitle",     "ShopButton",
                                  "InventoryTitle",  "AppraisalText", "SkillsTitle",        "SkillsDescTitle",
                                  nullptr,           "InfoTitle",     "CharacterKnowledge", "AbilitiesTitle",
                                  "AbilityDescTitle"};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        if (labels[i]) DText[i] = &c.Object(labels[i]);
    ReadButtonText = &c.Object("NotesButtonText");
    for (int i = 0; i < 3; ++i) CardText[i] = c.CardGame->CardNameText[i];
    for (std::size_t i = 0; i < CardGameRulesText.size(); ++i)
        CardGameRulesText[i] = &c.Object("CardRule" + std::to_string(i));
}

void NewGame::Awake() { StartNew(); }

void NewGame::StartNew() {
    const TextTables& t = game_.texts;
    const int labels[8] = {text::kFloorOne,  text::kYouDied,       text::kEvolution, text::kEvilShop,
                           text::kInventory, text::kItemAppraisal, text::kSkills,    text::kDescription};
    for (int i = 0; i < 8; ++i) Label(DText[i], t.DText[labels[i]]);
    Label(DText[8], t.DText[text::kHallOfFameButton]);
    Label(DText[9], t.DText[text::kSkillName[0]]);
    Label(DText[10], t.OtherText[text::kKnowledgeLabel]);
    Label(DText[11], t.DText[text::kAbilities]);
    Label(DText[12], t.DText[text::kDescription]);
    Label(ReadButtonText, t.DText[text::kRead]);
    for (int i = 0; i < skill::kCount; ++i) Label(PS->SkillWindows[i], t.DText[text::kSkillName[i]]);
    for (int i = 0; i < technique::kCount; ++i)
        Label(Tech->AbilityWindows[i], t.TechniquesText[text::kTechniqueName[i]]);
    for (int n = 0; n < evo::kNodes; ++n)
        Label(ES->EvoButtons[n], n <= evo::kEquipped ? t.DText[text::kFormName[n]] : t.EvoText[text::kEvoName[n - 1]]);
    const int cards[3] = {text::kSlave, text::kKing, text::kDeath};
    for (int i = 0; i < 3; ++i) Label(CardText[i], t.CardGameText[cards[i]]);
    for (std::size_t i = 0; i < kCardGameRules.size(); ++i)
        Label(CardGameRulesText[i], t.CardGameText[kCardGameRules[i]]);
    Label(PA->FightButton, t.DText[text::kFight]);
    Label(PA->Resume, t.DText[text::kResume]);
    PP->PlayerEvo = t.DText[text::kFormName[0]];

    SS->LoadGame();
    PA->SetStageType();
}

void NewGame::NewRun() {
    platform::Random& random = game_.engine.random();
    ProfileState& profile = game_.profile;

    PP->PlayerPower = static_cast<float>(random.Range(45, 100));
    Inventory->NewItem(items::Draw(random, pool::kFirstBooks));
    PP->StageLevel = 0;
    SS->RRR = random.Range(2, 6);
    for (int i = 0; i < SS->RRR; ++i) Inventory->NewItem(items::Draw(random, pool::kFoods));
    if (PP->ZloText) PP->ZloText->text = platform::FormatWhole(profile.Zlo);
    ZS->UpdateEvilShop();

    PA->TimeLeft = 0;
    PA->Timer = 0;
    PA->TAct = {0, 0};
    PA->MChance = 0;

    if (profile.NewPlayer == 0) {
        profile.NewPlayer = 1;
        profile.Zlo += 5000;
    }

    for (platform::UiObject* button : {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3}) {
        if (button) button->activeSelf = false;
    }
    ResumeS->BackToActions();

    // Experienced players (six deaths or more) get no tutorial, and none of its gifts.
    const bool skip = profile.DCount >= 6;
    Tutorial->FirstStartTutorial = skip;
    Tutorial->FirstFightTutorial = skip;
    Tutorial->FirstLoseTutorial = skip;
    Tutorial->FirstLastLifeTutorial = skip;
    Tutorial->FirstDiedTutorial = skip;
    Tutorial->FirstItemDropTutorial = skip;
    Tutorial->FirstNewStageTutorial = skip;
    Tutorial->FirstLevelBossTutorial = skip;
    Tutorial->FirstCardGameTutorial = skip;
    if (!skip) {
        profile.Tutorial = tutorial::kStart;
        Tutorial->ShowTutorial();
    }
}
