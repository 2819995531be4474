#pragma once

#include <memory>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioClipLibrary.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Engine.h"

namespace engine {

class AudioSource;
class HeadlessAudioBackend;

// The engine's sound: clips, the mixer and the sounding sources, with one logical model advanced once per frame
// on the main thread (at the end of the frame, just before the push to the backend). Every backend plays that
// model, so IsPlaying and end times are the same with and without a device. The default backend is the headless
// one, which never opens a device; the window front end installs the device backend (see InstallSdlAudio).
// While the application is paused no frame runs, so logical time stands still, and the backend is paused too.
class Audio : public EngineModule {
public:
    explicit Audio(Engine& engine);
    static Audio& Of(Engine& engine) { return engine.Get<Audio>(); }

    AudioClipLibrary& Clips() { return _clips; }
    // Lives as long as the engine.
    AudioMixer& Mixer() { return _mixer; }

    // Install before any clip is loaded: clips decode with the backend current at their first load.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *_backend; }
    // The recorder, or null once another backend is installed.
    HeadlessAudioBackend* Headless();

    // For AudioSource: a fresh voice id, joining the sounding sources, and the recorder.
    uint64_t NextVoiceId() { return _nextVoiceId++; }
    void Track(AudioSource& source);
    void Record(const AudioSource& source, const AudioOperation& operation);

private:
    void AdvanceAndPush();

    Engine& _engine;
    std::unique_ptr<AudioBackend> _backend;
    AudioClipLibrary _clips;
    AudioMixer _mixer;
    std::vector<WeakRef<AudioSource>> _sounding;
    uint64_t _nextVoiceId = 1;
};

}  // namespace engine
