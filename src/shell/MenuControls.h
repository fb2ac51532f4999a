#pragma once
// The main menu: shows the profile (name, evil points, deaths, notes found, the overview
// of the current ten floors) and carries out the menu's buttons.
#include <array>
#include <string>

#include "game/Codes.h"
#include "platform/Component.h"

struct Game;
struct SceneContext;

namespace platform {
class UiObject;
}

class MenuControls : public platform::Component {
public:
    explicit MenuControls(SceneContext& c);
    // Takes the objects it keeps from the scene's context, once every one is built.
    void Connect(const SceneContext& c);

    // The menu start, after the profile and the texts have started.
    void Start() override;

    void PlayPressed();
    void ExitPressed();
    void ImportantMessage();
    void DiscOpen();
    void SetNewName();
    void SetStageTypes();
    void LoadNotesCount();
    void SetLanguageUI();

    // References, supplied by the layout.
    platform::UiObject* Msg = nullptr;
    // 0 the Play caption, 1 the name caption, 2 the rename caption; 3 and 4 fixed captions.
    std::array<platform::UiObject*, 5> TextItems{};
    // Sprite ids of the stage types, then of a floor not reached yet.
    std::array<std::string, stage::kTypes + 1> STSprites;
    // Children 0..9: the floor cells, each a picture with its label as first child.
    platform::UiObject* StageTypePanel = nullptr;
    platform::UiObject* NameField = nullptr;
    platform::UiObject* ZloPoints = nullptr;
    platform::UiObject* DeathCount = nullptr;
    platform::UiObject* NotesCount = nullptr;
    platform::UiObject* ExitText = nullptr;
    // The confirmation of a name set, hidden again after kNameSavedSeconds.
    platform::UiObject* NameSaved = nullptr;
    static constexpr float kNameSavedSeconds = 3;

private:
    Game& game_;
    unsigned long nameConfirmations_ = 0;
};
