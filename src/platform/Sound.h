#pragma once
// Sound: short effects, and a quiet drone looping under them. The game numbers both; this
// layer knows no list of them. Sounds are cosmetic and never touch the game's random source.
namespace platform {

class Preferences;

class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(int effect) = 0;
    // The drone numbered `drone`, crossfaded from the one before; -1 for none.
    virtual void SetAmbient(int drone) = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1
    virtual void SetMuted(bool muted) = 0;
    // False while nothing can be heard yet: a browser lets a page play only after a touch.
    virtual bool Heard() const { return true; }
};

// Tests, headless runs and the simulator: nothing is heard, what was asked is kept.
class SilentSound : public Sound {
public:
    void Play(int effect) override {
        last = effect;
        ++played;
    }
    void SetAmbient(int drone) override { ambient = drone; }
    void SetVolume(float v) override { volume = v; }
    void SetMuted(bool m) override { muted = m; }

    int played = 0;
    int last = -1;
    int ambient = -1;
    float volume = 1;
    bool muted = false;
};

// The player's choice of mute and volume, kept in the preferences.
struct SoundSettings {
    static constexpr int kLevels = 10;  // volume steps above silence
    bool muted = false;
    int level = 7;

    static SoundSettings Read(const Preferences& prefs);
    void Write(Preferences& prefs) const;
    void ApplyTo(Sound& sound) const;
};

}  // namespace platform
