#pragma once
// Shows the player log large enough to read: seven of its fifteen lines, in order from the
// top, the newest one on a brighter row. The wheel, a drag on the log and Page Up / Page Down
// scroll back through all fifteen; a new line brings the newest back. The lines the rules
// write as warnings stand out, and lines that arrived while a panel covered the log stay
// marked. The log itself and its texts are the rules'; only how they are drawn is ours.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/UiObject.h"

class PlayerActions;

class LogView : public platform::Component {
public:
    LogView(PlayerActions& PA, platform::UiObject& root, std::string awfulChest);

    // The rows' places are read from the first two rows as the layout lays them out.
    void Start() override;
    void Update() override;

    // Moves the shown lines by `dy` canvas units, positive towards the newer ones.
    void Scroll(float dy);
    // Lines scrolled back from the newest.
    int Back() const { return back_; }
    // Whether the rules write `line` as a warning: their black, or the awful chest's colour.
    bool IsWarning(const std::string& line) const;
    // Whether something drawn over the log hides its middle.
    bool Covered() const;
    // What this frame's Update found of it, for the steps that run right after.
    bool WasCovered() const { return covered_; }

    // Rows shown at most: a taller row, on a window's side, shows fewer.
    static constexpr int kShown = 6;
    static constexpr float kWarningContrast = 7;
    platform::Color NewestBackground{};
    platform::Color WarningBackground{};
    platform::Color UnseenBackground{};

private:
    PlayerActions& PA_;
    platform::UiObject& root_;
    std::string awfulChest_;
    // The rows stand one under another from the panel's top, as many as it holds.
    struct Rows {
        float top, step;
        int shown;
    };
    Rows Fitted() const;
    int back_ = 0;
    float pending_ = 0;  // scrolled canvas units short of a line
    uint64_t lastLogged_ = 0;
    // Lines numbered above this arrived while the log was covered, up to unseenTo_.
    uint64_t unseenFrom_ = 0, unseenTo_ = 0;
    bool covered_ = false;
    struct Classified {
        std::string text;
        bool warning = false;
        bool known = false;
    };
    std::vector<Classified> classified_;  // by row: the text last seen there and whether it warns
    // What the rows were last laid out from.
    struct Laid {
        uint64_t linesLogged, unseenFrom, unseenTo;
        int logLength, back;
        float panelH, rowH;
        platform::Color newest, warning, unseen;
        bool operator==(const Laid&) const = default;
    };
    Laid laid_{};
    bool laidOut_ = false;
};
