/*
 * Advances the sounding sources once per frame and hands the backend one snapshot of the voices
 * still playing. Sources join through Track when they start a voice and leave in AdvanceAndPush
 * once they stop playing. Recorded operations and mixer writes don't wait for the snapshot: they
 * go to the backend at once.
 */
#include "engine/Audio/Audio.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Services/Paths.h"

namespace engine {

namespace {
// Audio goes after drawing, at the very end of the frame.
constexpr int kPushOrder = 1000;
}  // namespace

Audio::Audio(Engine& engine)
    : _engine(engine),
      _backend(std::make_unique<HeadlessAudioBackend>()),
      _clips([this](const std::filesystem::path& file) { return _backend->Decode(file); }) {
    // The callbacks here and the clip decoder look _backend up when they run, so they follow a
    // later SetBackend.
    _clips.SetAssetRoot(Paths::Assets());
    _mixer.SetWriteListener([this](std::string_view name, float decibels) {
        _backend->RecordMixerWrite({_engine.FrameCount(), std::string(name), decibels});
    });
    engine.AddPhaseHook(Phase::Render, kPushOrder, [this] { AdvanceAndPush(); });
    engine.AddPauseListener([this](bool paused) { _backend->SetPaused(paused); });
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend) _backend = std::move(backend);
}

HeadlessAudioBackend* Audio::Headless() {
    return dynamic_cast<HeadlessAudioBackend*>(_backend.get());
}

void Audio::Track(AudioSource& source) {
    WeakRef<AudioSource> ref(&source);
    // A source listed twice would have its voices advanced twice in one frame.
    if (std::find(_sounding.begin(), _sounding.end(), ref) == _sounding.end()) _sounding.push_back(ref);
}

void Audio::Record(const AudioSource& source, const AudioOperation& operation) {
    _backend->RecordOperation(source, operation);
}

void Audio::AdvanceAndPush() {
    auto snapshot = std::make_shared<AudioSnapshot>();
    double seconds = _engine.UnscaledDeltaTime();
    std::erase_if(_sounding, [&](const WeakRef<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        if (!source) return true;
        // Advancing before appending keeps a voice that ends this frame out of the snapshot.
        source->AdvanceVoices(seconds);
        source->AppendVoices(*snapshot, _mixer);
        return !source->IsPlaying();
    });
    _backend->Push(std::move(snapshot));
}

}  // namespace engine
