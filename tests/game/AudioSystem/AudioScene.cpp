/*
 * Builds a small game scene with the audio system and the timer's player on a headless engine, and
 * reads back what the audio backend recorded. Build registers the scene, loads it and runs a
 * frame. Mark then stores how long each source's operation log is, and the Since functions return
 * the part added after that. Sources are told apart by serial number, and the mixer has a count of
 * its own.
 */
#include "AudioScene.h"

#include <cmath>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/timer/TimerAudioTemplate.h"

using namespace engine;
using namespace game;

// The root belongs to the clip library of the current engine, so it has to be set again whenever
// the engine is replaced.
void AudioScene::UseProjectClips() {
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
}

AudioSystemProvider& AudioScene::Build(const Tweak& tweak) {
    // Loaded as a scene, as the game loads it: every object is active before the root initialises its systems.
    Engine().Scenes().Register(1, "GameScene", [this, tweak](engine::Engine& e, Scene&) {
        GameObject& root = e.CreateGameObject("GameScene");
        auto& provider = root.AddComponent<GamePlaySystemProvider>();
        GameObject& audioObject = BuildAudioSystem(e, &root.GetTransform());
        GameObject& timerObject = Tolmar::Timer::BuildTimerAudio(e, &root.GetTransform());
        auto* system = audioObject.GetComponent<AudioSystemProvider>();
        _system = system;
        _timerAudio = timerObject.GetComponent<Tolmar::Timer::TimerAudio>();
        _soundOff = &e.CreateGameObject("SoundOff", &root.GetTransform());
        _musicOff = &e.CreateGameObject("MusicOff", &root.GetTransform());
        // These references are wired by hand before the root initialises the system, which mutes
        // the timer and shows the overlays through them.
        system->_tmerAudio = _timerAudio;
        system->_soundButtonOff = _soundOff;
        system->_musicButtonOff = _musicOff;
        provider._systemsList.emplace_back(system);
        // Runs last, so a tweak can replace or remove anything wired above.
        if (tweak) tweak(*system);
    });
    Engine().Scenes().LoadScene(1);
    Step();
    return System();
}

// The order matters: the asset root must go to the new engine, and before clips are loaded. The
// marks are dropped because they count operations of the old engine's sources and would cut off
// the start of the new logs.
AudioSystemProvider& AudioScene::Rebuild(const Tweak& tweak) {
    Restart();
    UseProjectClips();
    _marks.clear();
    _mixerMark = 0;
    return Build(tweak);
}

// Dead references are skipped and the first match wins, so with two sources of one type the later
// one is not reachable here.
engine::AudioSource& AudioScene::Source(AudioSourceType type) const {
    for (const auto& ref : System()._componentSourceList) {
        if (ref.Get() && ref->Type() == type) return *ref->Source();
    }
    throw std::logic_error("no source of type " + EnumName(type));
}

int AudioScene::FramesOf(const std::string& clip) {
    // Rounds rather than truncates, so a quotient such as 49.9999 counts as 50 frames and not 49.
    return static_cast<int>(std::lround(Clip(clip)->Length() / Engine().FrameTime()));
}

const std::vector<AudioOperation>& AudioScene::Ops(const engine::AudioSource& source) const {
    return Audio::Of(*engine).Headless()->Operations(source);
}

// Covers the system's listed sources, the timer's three and the mixer, so one call sets a common
// starting point for all of them.
void AudioScene::Mark() {
    for (const auto& ref : System()._componentSourceList) {
        if (ref.Get()) _marks[ref->Source()->Serial()] = Ops(*ref->Source()).size();
    }
    for (const auto& ref : {TimerPlayer()._soundSource, TimerPlayer()._actionSource, TimerPlayer()._voiceSource}) {
        _marks[ref->Serial()] = Ops(*ref.Get()).size();
    }
    _mixerMark = Audio::Of(*engine).Headless()->MixerWrites().size();
}

std::vector<AudioOperation> AudioScene::Since(const engine::AudioSource& source) const {
    const auto& all = Ops(source);
    auto it = _marks.find(source.Serial());
    // A source that was not marked yields its whole log. With a mark of 3 and a log of 5 the last
    // two operations are returned; the min keeps the start within the log. The result is a copy,
    // so later operations do not change it.
    size_t from = it == _marks.end() ? 0 : it->second;
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

std::vector<AudioOperation> AudioScene::Since(AudioSourceType type) const {
    return Since(Source(type));
}

std::vector<std::string> AudioScene::StartedSince(AudioSourceType type) const {
    std::vector<std::string> clips;
    for (const AudioOperation& op : Since(type)) {
        // Stops and changes of volume, pitch or loop flag are left out; a clip counts whether it
        // was played once or as the source's own.
        if (op.kind == Kind::PlayOneShot || op.kind == Kind::Play) clips.push_back(op.clip);
    }
    return clips;
}

std::vector<MixerParameterWrite> AudioScene::MixerWritesSince() const {
    const auto& all = Audio::Of(*engine).Headless()->MixerWrites();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(_mixerMark, all.size())), all.end()};
}

float AudioScene::MixerValue(const char* name) const {
    // Stays 0 if GetFloat writes nothing.
    float value = 0;
    Audio::Of(*engine).Mixer().GetFloat(name, &value);
    return value;
}
