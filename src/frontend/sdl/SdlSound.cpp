#include "frontend/sdl/SdlSound.h"

#include <SDL.h>

#include <string>

#include "app/Synth.h"
#include "platform/DebugLog.h"
#include "platform/Mixer.h"

namespace sdlfront {

namespace {

class SdlSound : public platform::Mixer {
public:
    SdlSound() : platform::Mixer(synth::kSampleRate, synth::MakeSounds, Making::OnAThread) {}
    // The device stops calling back before the mixer goes.
    ~SdlSound() override {
        if (device_) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = synth::kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = [](void* self, Uint8* stream, int bytes) {
            static_cast<SdlSound*>(self)->Mix(reinterpret_cast<float*>(stream),
                                              bytes / static_cast<int>(sizeof(float)));
        };
        want.userdata = this;
        // SDL converts to whatever the device takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

private:
    SDL_AudioDeviceID device_ = 0;
};

// A machine without an audio device: the settings say the sound is off, as nothing is heard.
class NoDevice : public platform::SilentSound {
public:
    bool Heard() const override { return false; }
};

}  // namespace

std::unique_ptr<platform::Sound> OpenSound(platform::DebugLog& log) {
    auto sound = std::make_unique<SdlSound>();
    std::string error;
    if (sound->Open(error)) return sound;
    log.Log("sound: no audio device (" + error + "), playing silence");
    return std::make_unique<NoDevice>();
}

}  // namespace sdlfront
