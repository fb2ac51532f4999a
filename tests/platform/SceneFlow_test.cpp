#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/DelayedCalls.h"
#include "platform/Engine.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {
struct Recorder : platform::Component {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Awake() override { log.push_back(name + ".Awake"); }
    void Start() override { log.push_back(name + ".Start"); }
    void Update() override { log.push_back(name + ".Update"); }
    std::vector<std::string>& log;
    std::string name;
};
}  // namespace

TEST(SceneFlow, EveryAwakeRunsBeforeAnyStart) {
    std::vector<std::string> log;
    Harness h;
    h.Load("S", [&](platform::Scene& s, Game&) {
        s.Add<Recorder>(log, "a");
        s.Add<Recorder>(log, "b");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start"}));
}

TEST(SceneFlow, LoadRequestedDuringAFrameIsCarriedOutAfterIt) {
    std::vector<std::string> log;
    Harness h;
    h.Engine().scenes.Register("Next", [&](platform::Scene& s) { s.Add<Recorder>(log, "next"); });
    struct Requester : platform::Component {
        Requester(platform::Engine& e, std::vector<std::string>& log) : e(e), log(log) {}
        void Update() override {
            e.scenes.LoadScene("Next");
            log.push_back("requested");
        }
        platform::Engine& e;
        std::vector<std::string>& log;
    };
    h.Load("First", [&](platform::Scene& s, Game& g) {
        s.Add<Requester>(g.engine, log);
        s.Add<Recorder>(log, "later");
        s.root.AddChild("Marker");
    });
    h.Frame(0.016f);
    // The rest of the frame ran in the old scene; the new scene was built afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"later.Awake", "later.Start", "requested", "later.Update", "next.Awake",
                                             "next.Start"}));
    EXPECT_EQ(h.Scene().Name(), "Next");
    EXPECT_EQ(h.Find("Marker"), nullptr) << "old scene's objects are destroyed";
}

TEST(SceneFlow, DelayedCallRunsOnceAfterItsDelayBetweenFrames) {
    Harness h;
    h.Load("S", [](platform::Scene&, Game&) {});
    int runs = 0;
    h.Engine().Invoke(1.0f, [&] { ++runs; });
    h.Advance(0.9f, 10);
    EXPECT_EQ(runs, 0);
    h.Advance(0.2f, 10);
    EXPECT_EQ(runs, 1);
    h.Advance(5.0f, 10);
    EXPECT_EQ(runs, 1);
}

TEST(SceneFlow, DelayedCallRunsAfterTheFrameStepsAndBeforeALoad) {
    std::vector<std::string> log;
    Harness h;
    h.Engine().scenes.Register("Next", [&](platform::Scene& s) { s.Add<Recorder>(log, "next"); });
    h.Load("S", [&](platform::Scene& s, Game&) { s.Add<Recorder>(log, "a"); });
    h.Engine().Invoke(0.01f, [&] {
        log.push_back("call");
        h.Engine().scenes.LoadScene("Next");
    });
    log.clear();
    h.Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "call", "next.Awake", "next.Start"}));
}

TEST(SceneFlow, DelayedCallsAreDroppedWithTheirScene) {
    Harness h;
    h.Load("A", [](platform::Scene&, Game&) {});
    h.Engine().scenes.Register("B", [](platform::Scene&) {});
    int runs = 0;
    h.Engine().Invoke(0.5f, [&] { ++runs; });
    h.Engine().scenes.LoadScene("B");
    h.Frame(0.1f);
    h.Advance(2.0f);
    EXPECT_EQ(runs, 0);
}

TEST(SceneFlow, DelayedCallsRunInDueOrderAndNewOnesWait) {
    platform::DelayedCalls calls;
    std::vector<int> order;
    calls.Schedule(0, 2.0f, [&] { order.push_back(2); });
    calls.Schedule(0, 1.0f, [&] {
        order.push_back(1);
        calls.Schedule(1, 0.0f, [&] { order.push_back(3); });
    });
    calls.RunDue(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    calls.RunDue(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(SceneFlow, FrameTimeIsCapped) {
    Harness h;
    h.Load("S", [](platform::Scene&, Game&) {});
    h.Frame(3.0f);
    EXPECT_FLOAT_EQ(h.Engine().clock.deltaTime, 0.25f);
    h.Frame(-1.0f);
    EXPECT_FLOAT_EQ(h.Engine().clock.deltaTime, 0.0f);
}

TEST(Harness, PressNeedsShownAndInteractable) {
    Harness h;
    int presses = 0;
    h.Load("S", [&](platform::Scene& s, Game&) {
        auto& panel = s.root.AddChild("Panel");
        auto& b = panel.AddChild("B");
        b.onClick.push_back([&] { ++presses; });
    });
    EXPECT_TRUE(h.Press("B"));
    h.Object("Panel").activeSelf = false;
    EXPECT_FALSE(h.Press("B"));
    h.Object("Panel").activeSelf = true;
    h.Object("B").interactable = false;
    EXPECT_FALSE(h.Press("B"));
    EXPECT_EQ(presses, 1);
}

TEST(Harness, DragRunsBeginDragDropEndInOrder) {
    Harness h;
    std::vector<std::string> events;
    h.Load("S", [&](platform::Scene& s, Game&) {
        auto& item = s.root.AddChild("Item");
        item.rect = {10, 20, 50, 50};
        item.onBeginDrag = [&] { events.push_back("begin"); };
        item.onDrag = [&](float dx, float dy) {
            events.push_back("drag " + std::to_string(int(dx)) + "," + std::to_string(int(dy)));
        };
        item.onEndDrag = [&] { events.push_back("end"); };
        auto& slot = s.root.AddChild("Slot");
        slot.rect = {110, -80, 60, 60};
        slot.onDrop = [&](platform::UiObject& d) { events.push_back("drop " + d.name); };
    });
    h.Drag(h.Object("Item"), h.Object("Slot"));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag 100,-100", "drop Item", "end"}));
}

TEST(UiObject, SetAsLastSiblingDrawsOnTopAndReparentKeepsTree) {
    platform::UiObject root("root");
    auto& a = root.AddChild("a");
    auto& b = root.AddChild("b");
    a.SetAsLastSibling();
    EXPECT_EQ(root.children()[1].get(), &a);
    a.SetParent(b);
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(a.parent(), &b);
    b.SetParent(a);  // would be a cycle: refused
    EXPECT_EQ(b.parent(), &root);
}

TEST(UiObject, InputFieldKeepsItsLimitInCharacters) {
    platform::UiObject field("f");
    field.isInputField = true;
    field.characterLimit = 3;
    field.AppendInput("Дре");
    field.AppendInput("в");
    EXPECT_EQ(field.text, "Дре");
    field.BackspaceInput();
    EXPECT_EQ(field.text, "Др");

    // Bytes that make no letters count one each, however they come (typed, pasted, replayed).
    const struct {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"stray continuation bytes", "x" + std::string(100000, '\x80'), "x\x80\x80"},
        {"a lead byte with too many followers", "\xC3" + std::string(1000, '\xA9'), "\xC3\xA9\xA9\xA9"},
        {"a four-byte letter", "🦴🦴🦴🦴", "🦴🦴🦴"},
        {"a letter cut short",
         "\xE2\x82"
         "ab",
         "\xE2\x82"
         "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field.text.clear();
        field.AppendInput(c.typed);
        EXPECT_EQ(field.text, c.kept);
        EXPECT_EQ(platform::Utf8Length(field.text), 3);
    }
    field.text = "a\x80\x80";
    field.BackspaceInput();
    EXPECT_EQ(field.text, "a\x80") << "one stray byte, one letter";
}

TEST(UiObject, ALongTextIsClippedToItsLetters) {
    EXPECT_EQ(platform::Utf8Clipped("Кощей", 5), "Кощей");
    EXPECT_EQ(platform::Utf8Clipped("Кощей Бессмертный", 5), "Кощей...");
    EXPECT_EQ(platform::Utf8Clipped(std::string(1 << 20, '\x80'), 2), "\x80\x80...");
}

// Every reason to pause stands the game still alike: no game time, no delayed call, while
// the scene's frame steps go on with the screen's own time.
TEST(SceneFlow, APausedGamePassesNoGameTimeAndRunsNoDelayedCall) {
    for (const bool byPanel : {false, true}) {
        SCOPED_TRACE(byPanel ? "a pausing panel is shown" : "the player is away");
        Harness h;
        std::vector<std::string> log;
        platform::UiObject* panel = nullptr;
        h.Load("S", [&](platform::Scene& s, Game&) {
            panel = &s.root.AddChild("Panel");
            panel->activeSelf = false;
            s.pausingPanels.push_back(panel);
            s.Add<Recorder>(log, "a");
        });
        platform::Engine& engine = h.Engine();
        int calls = 0;
        engine.Invoke(1.0f, [&] { ++calls; });
        h.Advance(0.5f);
        auto pause = [&](bool on) { (byPanel ? panel->activeSelf : engine.away) = on; };

        pause(true);
        const double stoodAt = engine.clock.time;
        // Due at once, yet it waits for the game to go on.
        engine.Invoke(0, [&] { calls += 10; });
        log.clear();
        h.Advance(5);
        EXPECT_TRUE(engine.Paused());
        EXPECT_DOUBLE_EQ(engine.clock.time, stoodAt);
        EXPECT_FLOAT_EQ(engine.clock.deltaTime, 0);
        EXPECT_GT(engine.clock.screenDeltaTime, 0);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(log.empty()) << "the frame steps stopped";

        pause(false);
        h.Advance(0.4f);
        EXPECT_EQ(calls, 10);
        h.Advance(0.2f);
        EXPECT_EQ(calls, 11);
    }
}
