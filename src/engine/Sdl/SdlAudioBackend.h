#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioMixRenderer.h"

namespace engine {

class Engine;

// The sound device through SDL2_mixer: 48 kHz stereo float, clips decoded with Mix_LoadWAV_RW, and our own mix
// rendered in the music hook from the snapshot pushed at the end of each frame. The audio thread only reads the
// latest snapshot (swapped under a mutex) and never calls game code.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int SampleRate = 48000;

    // Opens the device; null, with a warning, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    std::shared_ptr<const AudioPcm> Decode(const std::filesystem::path& file) override;
    void Push(std::shared_ptr<const AudioSnapshot> snapshot) override;
    void SetPaused(bool paused) override { _paused.store(paused); }
    void RecordOperation(const AudioSource&, const AudioOperation&) override {}
    void RecordMixerWrite(const MixerParameterWrite&) override {}

private:
    SdlAudioBackend() : _renderer(SampleRate) {}
    static void HookCallback(void* self, unsigned char* stream, int length);
    void Fill(float* out, int frames);

    std::mutex _mutex;
    std::shared_ptr<const AudioSnapshot> _latest;
    std::atomic<bool> _paused{false};
    AudioMixRenderer _renderer;  // audio thread only
};

// Makes `engine` play through the sound device. Call once, before the game loads any clip (the window front end
// does it right after creating the engine). Returns false, leaving the silent backend in place, when no device
// can be opened. Headless runs never call it, so they never open a device.
bool InstallSdlAudio(Engine& engine);

}  // namespace engine
