// The "Game" scene: the run's screen, portrait, top to bottom: the bar with the floor, the
// lives and the counters; the dungeon view; the timer bar; the fight information; the
// choice area; the player log; the row of panel buttons. The death panel covers it all.
#include <string>

#include "cardgame/CardGame.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/ZloiScript.h"
#include "persistence/SaveSerial.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/IfDied.h"
#include "run/NewGame.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "scenes/InventoryPanel.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "shell/Game.h"
#include "shell/Tutorial.h"

namespace {

using platform::Color;
using platform::UiObject;
using scenes::Button;
using scenes::Label;
using scenes::Picture;

constexpr Color kWayColor{52, 44, 70, 255};
constexpr Color kResumeColor{40, 70, 60, 255};
constexpr Color kFightColor{110, 30, 34, 255};
constexpr Color kPanelButtonColor{38, 36, 48, 255};
constexpr int kLogLines = 15;
constexpr float kLogLine = 38;

}  // namespace

void BuildGameScene(platform::Scene& scene, Game& game) {
    const TextTables& texts = game.texts;
    UiObject& root = scene.root;
    root.rect = {0, 0, 1080, 1920};
    root.background = {10, 10, 14, 255};

    auto& PA = scene.Add<PlayerActions>(game);
    auto& PP = scene.Add<PlayerPoints>(game);
    auto& PS = scene.Add<PlayerSkills>(game);
    auto& Tech = scene.Add<Techniques>(game);
    auto& ResumeS = scene.Add<Resume>(game);
    auto& SS = scene.Add<SaveSerial>(game);
    auto& tutorial = scene.Add<Tutorial>(game);
    auto& ZS = scene.Add<ZloiScript>(game);
    auto& cardGame = scene.Add<CardGame>(game);

    // Top bar: the floor, the three life icons, then gens, knowledge and evil points, each
    // counter wide enough for seven digits.
    UiObject& top = root.AddChild("TopBar");
    top.rect = {0, 905, 1080, 110};
    top.background = {22, 20, 28, 255};
    UiObject& floor = Label(top, "CFloor", {-390, 0, 260, 90}, 40, platform::TextAlign::Left);
    UiObject* lives[3];
    for (int i = 0; i < 3; ++i)
        lives[i] = &Picture(top, "Life" + std::to_string(i + 1), {-215.0f + 60 * i, 0, 52, 52}, "life-full",
                            {255, 255, 255, 255});
    struct Counter {
        const char* icon;
        const char* sprite;
        const char* name;
        Color color;
    };
    const Counter counters[3] = {{"GenIcon", "icon-gens", "GenText", {43, 255, 0, 255}},
                                 {"ExpIcon", "icon-knowledge", "ExpText", {125, 122, 255, 255}},
                                 {"ZloIcon", "icon-evil", "ZloText", {255, 186, 0, 255}}};
    UiObject* counterLabels[3];
    for (int i = 0; i < 3; ++i) {
        const float x = -20.0f + 195 * i;
        Picture(top, counters[i].icon, {x, 0, 30, 30}, counters[i].sprite, counters[i].color);
        counterLabels[i] = &Label(top, counters[i].name, {x + 95, 0, 140, 80}, 30, platform::TextAlign::Left);
        counterLabels[i]->textColor = counters[i].color;
    }

    // Dungeon view: the background walks while "isWalking" is set; the tint lies over it all.
    UiObject& view = root.AddChild("DungeonView");
    view.rect = {0, 655, 1080, 380};
    UiObject& bg = Picture(view, "BGanim", {0, 0, 1080, 380}, "dungeon-bg", {34, 30, 40, 255});
    bg.animFlags["isWalking"] = false;
    Picture(view, "Hero", {-250, -20, 200, 300}, "hero", {220, 215, 195, 255});
    UiObject& monsterArea = view.AddChild("MonsterArea");
    monsterArea.rect = {250, -20, 240, 320};
    UiObject& monster = Picture(monsterArea, "MonsterPicture", {0, 0, 240, 240}, "", {255, 255, 255, 255});
    monster.activeSelf = false;
    UiObject& boss = Picture(monsterArea, "NewLevelBossInAction", {0, 0, 240, 320}, "", {255, 255, 255, 255});
    boss.activeSelf = false;
    UiObject& evilRew = Picture(view, "EvilRew", {455, 125, 130, 110}, "evil-reward", {255, 186, 0, 255});
    evilRew.activeSelf = false;
    UiObject& tint = Picture(view, "StageTypePanel", {0, 0, 1080, 380}, "stage-tint", {0, 0, 0, 0});
    tint.activeSelf = false;

    // Timer bar: the fill picture first, the seconds second.
    UiObject& timer = root.AddChild("TimerBar");
    timer.rect = {0, 430, 900, 50};
    timer.background = {40, 38, 48, 255};
    UiObject& fill = Picture(timer, "TimerFill", {0, 0, 900, 50}, "timer-fill", {255, 0, 0, 255});
    fill.fillAmount = 0;
    Label(timer, "TimerSeconds", {0, 0, 900, 50}, 34);
    timer.activeSelf = false;

    // Fight information: hero and enemy side by side (name and power, up to three lines),
    // the chance of victory below.
    UiObject& text1 = Label(root, "Text1", {-270, 325, 520, 130}, 28);
    UiObject& text2 = Label(root, "Text2", {270, 325, 520, 130}, 28);
    UiObject& text3 = Label(root, "Text3", {0, 240, 1040, 36}, 28);

    // Choice area; the way buttons' positions are relative to its centre. The three-way
    // places reach from 130 above the centre to 220 below it.
    UiObject& choice = root.AddChild("ChoiceArea");
    choice.rect = {0, -10, 1080, 440};
    UiObject& madness = Picture(choice, "MPanel", {0, 0, 1080, 440}, "madness", {120, 40, 140, 70});
    madness.activeSelf = false;
    UiObject* ways[3];
    for (int i = 0; i < 3; ++i) {
        const int way = i + 1;
        ways[i] = &Button(choice, "Button" + std::to_string(way), {0, 0, 440, 100}, kWayColor,
                          "BText" + std::to_string(way), 40);
        ways[i]->activeSelf = false;
        ways[i]->onClick.push_back([&PA, way] { PA.GoForward(way); });
    }
    UiObject& resume = Button(choice, "Resume", {0, 0, 440, 120}, kResumeColor, "ResumeText", 44);
    resume.activeSelf = false;
    resume.onClick.push_back([&resume, &ResumeS] {
        resume.activeSelf = false;
        ResumeS.BackToActions();
    });
    UiObject& fight = Button(choice, "FightButton", {0, 0, 440, 120}, kFightColor, "FightText", 44);
    fight.activeSelf = false;
    fight.onClick.push_back([&PA] { PA.AFight(); });

    // The player log, oldest line at the top. Its lines come in every colour from black to
    // white, hence the middle grey. A line too long for one row wraps into the free margins
    // of its neighbours.
    UiObject& log = root.AddChild("PlayerLog");
    log.rect = {0, -530, 1080, kLogLines * kLogLine};
    log.background = {118, 112, 124, 255};
    for (int i = 0; i < kLogLines; ++i)
        PA.PlayerLog[i] = &Label(log, "Log" + std::to_string(i), {0, 7 * kLogLine - i * kLogLine, 1040, kLogLine}, 22,
                                 platform::TextAlign::Left);

    // Panel buttons: inventory first; the character, evolution, shop, notes and
    // information panels take the places to its right.
    UiObject& row = root.AddChild("PanelButtons");
    row.rect = {0, -890, 1080, 120};
    UiObject& inventoryButton =
        Button(row, "InventoryButton", {-445, 0, 170, 100}, kPanelButtonColor, "InventoryButtonText", 26);
    inventoryButton.children()[0]->text = texts.DText[6];
    InventoryParts items = BuildInventoryPanel(scene, game, root, inventoryButton, PA, PP, PS);

    // Death panel: covers and blocks the whole screen.
    UiObject& death = root.AddChild("DPanel");
    death.rect = {0, 0, 1080, 1920};
    death.background = {0, 0, 0, 235};
    death.raycastTarget = true;
    UiObject& deathText = Label(death, "DPanelText", {0, 200, 1000, 200}, 96);
    deathText.textColor = {200, 30, 30, 255};
    UiObject& deathButton = Button(death, "DeathButton", {0, -150, 520, 150}, {90, 30, 40, 255}, "DeathButtonText", 48);
    deathButton.children()[0]->text = texts.DText[41];
    death.activeSelf = false;

    auto& newGame = scene.Add<NewGame>(game);
    auto& ifDied = scene.Add<IfDied>(game);
    deathButton.onClick.push_back([&ifDied] { ifDied.YouDied(); });

    // References.
    PA.CardGame = &cardGame;
    PA.Tutorial = &tutorial;
    PA.ZS = &ZS;
    PA.ResumeS = &ResumeS;
    PA.PP = &PP;
    PA.PS = &PS;
    PA.Tech = &Tech;
    PA.Inventory = items.Inventory;
    PA.SS = &SS;
    PA.BGanim = &bg;
    PA.TimerBar = &timer;
    PA.Resume = &resume;
    PA.FightButton = &fight;
    PA.MPanel = &madness;
    PA.DPanel = &death;
    PA.Text1 = &text1;
    PA.Text2 = &text2;
    PA.Text3 = &text3;
    PA.CFloor = &floor;
    PA.StageTypePanel = &tint;
    PA.EvilRew = &evilRew;
    PA.NewLevelBossInAction = &boss;
    PA.MonsterPicture = &monster;
    for (int i = 0; i < 5; ++i) PA.BossSprites[i] = "boss-" + std::to_string(i + 1);

    PP.Tutorial = &tutorial;
    PP.Inventory = items.Inventory;
    PP.PA = &PA;
    PP.Tech = &Tech;
    PP.SS = &SS;
    PP.Life1 = lives[0];
    PP.Life2 = lives[1];
    PP.Life3 = lives[2];
    PP.GenText = counterLabels[0];
    PP.ExpText = counterLabels[1];
    PP.ZloText = counterLabels[2];

    PS.ResumeS = &ResumeS;
    PS.PA = &PA;
    PS.PP = &PP;
    PS.Tech = &Tech;
    PS.Inventory = items.Inventory;

    Tech.PS = &PS;
    Tech.PA = &PA;

    ResumeS.Button1 = ways[0];
    ResumeS.Button2 = ways[1];
    ResumeS.Button3 = ways[2];
    ResumeS.BText1 = ways[0]->children()[0].get();
    ResumeS.BText2 = ways[1]->children()[0].get();
    ResumeS.BText3 = ways[2]->children()[0].get();
    ResumeS.PA = &PA;
    ResumeS.PS = &PS;
    ResumeS.Tech = &Tech;
    ResumeS.SS = &SS;

    cardGame.PA = &PA;
    cardGame.SS = &SS;

    SS.CardGame = &cardGame;
    SS.PP = &PP;
    SS.PS = &PS;
    SS.PA = &PA;
    SS.Tech = &Tech;
    SS.Tutorial = &tutorial;
    SS.ZS = &ZS;
    SS.Inventory = items.Inventory;
    SS.Resume = &ResumeS;

    newGame.PP = &PP;
    newGame.PS = &PS;
    newGame.PA = &PA;
    newGame.Tech = &Tech;
    newGame.ZS = &ZS;
    newGame.Inventory = items.Inventory;
    newGame.SS = &SS;
    newGame.DText[0] = &floor;
    newGame.DText[1] = &deathText;
    newGame.DText[4] = items.Title;
    newGame.DText[5] = items.AppraisalText;
}
