#pragma once
// The guide: nine chapters of pages, each started once per run at the moment it concerns.
// The profile's page counter says which page comes next; the panel's page button shows it.
#include <cstdint>

#include "platform/Component.h"

struct Game;

namespace platform {
class UiObject;
}

class Tutorial : public platform::Component {
public:
    explicit Tutorial(Game& game);

    // Shows the page of the profile's counter, or closes the panel at a chapter's end, and
    // moves the counter on.
    void ShowTutorial();

    bool FirstStartTutorial = false;
    bool FirstFightTutorial = false;
    bool FirstLoseTutorial = false;
    bool FirstLastLifeTutorial = false;
    bool FirstDiedTutorial = false;
    bool FirstItemDropTutorial = false;
    bool FirstNewStageTutorial = false;
    bool FirstLevelBossTutorial = false;
    bool FirstCardGameTutorial = false;

    // References, supplied by the scene.
    platform::UiObject* Panel = nullptr;
    platform::UiObject* Text1 = nullptr;

private:
    Game& game_;
};
