#include "support/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "scenes/Scenes.h"

namespace testing_support {

TempDir::TempDir() {
    std::string base = (std::filesystem::temp_directory_path() / "drevan-test-XXXXXX").string();
    if (!mkdtemp(base.data())) ADD_FAILURE() << "cannot create a temporary folder";
    path_ = base;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) {
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->Path() + "/data";
    } else {
        dataDir_ = options.dataDir;
    }
    std::unique_ptr<platform::Random> random;
    if (options.scripted) {
        auto scripted = std::make_unique<platform::ScriptedRandom>(
            [](const std::string& msg) { ADD_FAILURE() << "random source: " << msg; });
        script_ = scripted.get();
        random = std::move(scripted);
    }
    platform::EngineOptions eo;
    eo.dataDir = dataDir_;
    eo.memoryPrefs = true;
    eo.seed = options.seed;
    engine_ = std::make_unique<platform::Engine>(eo, std::move(random));
    std::filesystem::create_directories(dataDir_);
    game_ = std::make_unique<Game>(*engine_);
}

Harness::~Harness() = default;

const std::string& Harness::DataDir() const { return dataDir_; }

void Harness::LoadGameScene(const std::string& name) {
    RegisterScenes(*game_);
    engine_->scenes.LoadScene(name);
    engine_->scenes.CarryOutLoad();
}

void Harness::Load(const std::string& name, Builder builder) {
    engine_->scenes.Register(name, [this, builder](platform::Scene& s) { builder(s, *game_); });
    engine_->scenes.LoadScene(name);
    engine_->scenes.CarryOutLoad();
}

void Harness::Frame(float seconds) { engine_->Frame(seconds); }

void Harness::Advance(float seconds, float fps) {
    const float step = 1.0f / fps;
    float left = seconds;
    while (left > 1e-6f) {
        const float dt = left < step ? left : step;
        engine_->Frame(dt);
        left -= dt;
    }
}

platform::Scene& Harness::Scene() {
    platform::Scene* s = engine_->scenes.Current();
    if (!s) {
        ADD_FAILURE() << "no scene loaded";
        std::abort();
    }
    return *s;
}

platform::UiObject* Harness::Find(const std::string& objectName) { return Scene().Find(objectName); }

platform::UiObject& Harness::Object(const std::string& objectName) {
    platform::UiObject* o = Find(objectName);
    if (!o) {
        ADD_FAILURE() << "no object named " << objectName;
        std::abort();
    }
    return *o;
}

bool Harness::Press(const std::string& objectName) { return Press(Object(objectName)); }

bool Harness::Press(platform::UiObject& object) { return object.Press(); }

void Harness::Drag(platform::UiObject& item, platform::UiObject& target) {
    float ix, iy, tx, ty;
    item.WorldCenter(ix, iy);
    target.WorldCenter(tx, ty);
    if (item.onBeginDrag) item.onBeginDrag();
    if (item.onDrag) item.onDrag(tx - ix, ty - iy);
    if (target.onDrop) target.onDrop(item);
    if (item.onEndDrag) item.onEndDrag();
}

platform::ScriptedRandom& Harness::Script() {
    if (!script_) {
        ADD_FAILURE() << "the harness was not made with a scripted source";
        std::abort();
    }
    return *script_;
}

}  // namespace testing_support
