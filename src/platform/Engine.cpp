#include "platform/Engine.h"

namespace platform {

namespace {
EngineOptions Resolved(EngineOptions o) {
    // A folder of its own keeps everything, so a throwaway run never touches the player's settings.
    if (o.prefsPath.empty() && !o.memoryPrefs)
        o.prefsPath = o.dataDir.empty() ? Preferences::DefaultPath() : o.dataDir + "/preferences";
    if (o.dataDir.empty()) o.dataDir = DataFolder::DefaultPath();
    return o;
}
}  // namespace

Engine::Engine(const EngineOptions& options, std::unique_ptr<Random> random)
    : data(Resolved(options).dataDir),
      files(data, log, options.backgroundWrites),
      prefs(Resolved(options).prefsPath, &log),
      cosmetic(options.seed ^ 0xC05E71Cull),
      links(SystemLinkOpener()),
      sound(std::make_unique<SilentSound>()),
      random_(random ? std::move(random) : std::make_unique<SeededRandom>(options.seed)) {
    log.echo = options.verbose;
    data.sync = options.syncWrites;
    SoundSettings::Read(prefs).ApplyTo(*sound);
    video = std::make_unique<LocalRewardedVideo>(*this, options.skipVideoCountdown);
    scenes.onSceneLeft = [this, flush = options.flushOnSceneLeft] {
        delayed.Clear();
        if (flush) files.Flush();
        // The video's listeners belong to the scene that set them.
        video->onInitializationFinished = nullptr;
        video->onVideoFinished = nullptr;
    };
}

void Engine::UseSound(std::unique_ptr<Sound> heard) {
    sound = std::move(heard);
    SoundSettings::Read(prefs).ApplyTo(*sound);
}

void Engine::Frame(float seconds) {
    const bool paused = Paused();
    clock.Advance(seconds, paused);
    scenes.UpdateCurrent();
    if (!paused) delayed.RunDue(clock.time);
    scenes.CarryOutLoad();
    files.ReportWrites();
}

bool Engine::Paused() {
    if (away) return true;
    const Scene* scene = scenes.Current();
    if (!scene) return false;
    for (const UiObject* panel : scene->pausingPanels)
        if (panel->activeSelf) return true;
    return false;
}

void Engine::Invoke(float seconds, std::function<void()> call) {
    delayed.Schedule(clock.time, seconds, std::move(call));
}

}  // namespace platform
