#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/timer/TimerAudio.h"
#include "support/HeadlessEngine.h"

// A game scene root with the audio system, the timer's sound player and the two switch overlays, built with the
// game's own builders. Frames are 0.02 s.
class AudioScene : public testing_support::HeadlessEngine {
protected:
    using Kind = engine::AudioOperationKind;
    using Tweak = std::function<void(game::AudioSystemProvider&)>;

    AudioScene() { UseProjectClips(); }

    // Builds and wakes the scene; `tweak` changes the audio system's scene values before the root initialises it.
    game::AudioSystemProvider& Build(const Tweak& tweak = {});
    // A new engine over the same preferences, then Build.
    game::AudioSystemProvider& Rebuild(const Tweak& tweak = {});

    game::AudioSystemProvider& System() const { return *_system.Get(); }
    Tolmar::Timer::TimerAudio& TimerPlayer() const { return *_timerAudio.Get(); }
    engine::GameObject& SoundOff() const { return *_soundOff.Get(); }
    engine::GameObject& MusicOff() const { return *_musicOff.Get(); }
    engine::AudioSource& Source(game::AudioSourceType type) const;
    engine::AudioClipPtr Clip(const std::string& name) { return engine::Audio::Of(Engine()).Clips().Load(name); }
    // Frames a clip of that name lasts.
    int FramesOf(const std::string& clip);

    const std::vector<engine::AudioOperation>& Ops(const engine::AudioSource& source) const;
    const std::vector<engine::AudioOperation>& Ops(game::AudioSourceType type) const { return Ops(Source(type)); }
    // Operations from now on: call Mark(), act, then read Since(...).
    void Mark();
    std::vector<engine::AudioOperation> Since(game::AudioSourceType type) const;
    std::vector<engine::AudioOperation> Since(const engine::AudioSource& source) const;
    // The clips started (played once or as the own clip) on a source since the mark, in order.
    std::vector<std::string> StartedSince(game::AudioSourceType type) const;
    std::vector<engine::MixerParameterWrite> MixerWritesSince() const;
    float MixerValue(const char* name) const;
    int64_t Frame() { return Engine().FrameCount(); }

private:
    void UseProjectClips();

    engine::WeakRef<game::AudioSystemProvider> _system;
    engine::WeakRef<Tolmar::Timer::TimerAudio> _timerAudio;
    engine::WeakRef<engine::GameObject> _soundOff;
    engine::WeakRef<engine::GameObject> _musicOff;
    std::map<uint64_t, size_t> _marks;
    size_t _mixerMark = 0;
};
