#include "scenes/MotionWiring.h"

#include <string>

#include "app/FightMotion.h"
#include "app/HeroWalk.h"
#include "app/TopBarMotion.h"
#include "app/ViewMotion.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "scenes/Layout.h"

namespace {

using enum scenes::Kind;

// clang-format off
// Built into the top bar: a socket rings each life; a lost life leaves its socket empty.
const scenes::Row kTopBar[] = {
    {.name = "LifeSocket#", .kind = Picture, .rect = {-268, 13, 48, 48}, .count = 3, .first = 1,
        .step = {48, 0}, .sprite = "life-empty"},
};
// Built into the monster's place, over the foe.
const scenes::Row kMonsterArea[] = {
    {.name = "MonsterHit", .kind = Picture, .rect = {0, 0, 240, 240}, .shown = false},
};
// Built into the dungeon view, over all of it.
const scenes::Row kDungeonView[] = {
    {.name = "DescentShade", .rect = {0, 0, 1080, 380}, .background = {0, 0, 0, 0}, .shown = false},
};
// clang-format on

// The panels that fade in as they open.
const char* const kFadingPanels[] = {"InventoryPanel", "ShopPanel",     "CharacterPanel", "EvolutionPanel",
                                     "NotesPanel",     "CardGamePanel", "PausePanel",     "DPanel"};

}  // namespace

void WireMotions(platform::Scene& scene, Game& game, platform::UiObject& root) {
    auto object = [&root](const std::string& name) -> platform::UiObject& { return scenes::Object(root, name); };
    scenes::Build(object("TopBar"), kTopBar);
    scenes::Build(object("MonsterArea"), kMonsterArea);
    scenes::Build(object("DungeonView"), kDungeonView);

    auto& walk = scene.Add<HeroWalk>(game);
    walk.Hero = &object("Hero");
    walk.BGanim = &object("BGanim");

    auto& fight = scene.Add<FightMotion>(game);
    fight.Hero = &object("Hero");
    fight.MonsterPicture = &object("MonsterPicture");
    fight.NewLevelBossInAction = &object("NewLevelBossInAction");
    fight.MonsterHit = &object("MonsterHit");
    auto& presses = object("FightButton").onClick;
    presses.insert(presses.begin(), [&fight] { fight.Hit(); });

    auto& bar = scene.Add<TopBarMotion>(game);
    const char* const counters[][2] = {{"GenText", "GenIcon"}, {"ExpText", "ExpIcon"}, {"ZloText", "ZloIcon"}};
    for (std::size_t i = 0; i < bar.Counters.size(); ++i) {
        bar.Counters[i].text = &object(counters[i][0]);
        bar.Counters[i].icon = &object(counters[i][1]);
    }
    for (std::size_t i = 0; i < bar.Lives.size(); ++i) {
        bar.Lives[i].icon = &object("Life" + std::to_string(i + 1));
        bar.Lives[i].socket = &object("LifeSocket" + std::to_string(i + 1));
    }

    auto& view = scene.Add<ViewMotion>(game);
    view.CFloor = &object("CFloor");
    view.DescentShade = &object("DescentShade");
    for (const char* name : kFadingPanels) view.Panels.push_back(&object(name));
}
