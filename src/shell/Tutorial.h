#pragma once
// The guide: nine chapters of pages, each started once per run at the moment it concerns.
// The profile's page counter says which page comes next; the panel's page button shows it.
#include <cstdint>

#include "platform/Component.h"

struct Game;
struct SceneContext;

namespace platform {
class Preferences;
class UiObject;
}  // namespace platform

class Tutorial : public platform::Component {
public:
    explicit Tutorial(SceneContext& c);

    // Shows the page of the profile's counter, or closes the panel at a chapter's end, and
    // moves the counter on. With the guide turned off the page stays hidden; the counter and
    // what a chapter gives the hero go on as ever.
    void ShowTutorial();

    // The player's setting that stops showing the guide, kept in the preferences; off unless set.
    static bool Hidden(const platform::Preferences& prefs);
    static void SetHidden(platform::Preferences& prefs, bool hidden);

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
