#pragma once
// The character screen's pages: opens and closes the current one, switches between the
// skills page and the techniques page, and refreshes the knowledge label.
#include <array>
#include <string>

#include "platform/Component.h"

struct Game;
class PlayerPoints;

namespace platform {
class UiObject;
}

class SActive : public platform::Component {
public:
    explicit SActive(Game& game);

    void OnButt();
    void ChangeAtoS();
    void UpdSkillP();

    // References, supplied by the scene.
    platform::UiObject* InAction = nullptr;
    // The current page: the one ChangeAtoS showed last.
    platform::UiObject* Butt = nullptr;
    platform::UiObject* Butt2 = nullptr;
    platform::UiObject* Butt3 = nullptr;
    platform::UiObject* Butt4 = nullptr;
    platform::UiObject* SkillPText = nullptr;
    PlayerPoints* PP = nullptr;
    platform::UiObject* AbilityPanel = nullptr;
    platform::UiObject* SkillsPanel = nullptr;
    // The techniques page is the current page.
    bool AtoS = false;
    // The switch's picture: [0] on the skills page, [1] on the techniques page.
    std::array<std::string, 2> SkillBook;
    // The switch button, whose picture follows the page.
    platform::UiObject* Switch = nullptr;

private:
    Game& game_;
};
