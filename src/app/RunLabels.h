#pragma once
// A run restored in another language than it was saved in: the way buttons and the shop's
// offers are kept in the run file as the words of the moment they were made, so they are
// named again from the codes the run holds, as a new round or a new stock would name them.
// The monster of a restored fight is known only by its name, so it is named anew too, and
// its picture, which comes back from that name, shows.
#include "platform/Component.h"

struct Game;
class PlayerActions;
struct SceneContext;
class Resume;
class ZloiScript;

class RunLabels : public platform::Component {
public:
    explicit RunLabels(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);
    // After the run has been restored or begun.
    void Start() override;

    PlayerActions* PA = nullptr;
    Resume* ResumeS = nullptr;
    ZloiScript* ZS = nullptr;

private:
    void RenameMonster();
    Game& game_;
};
