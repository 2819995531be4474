#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioMusicType.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"

namespace Tolmar::Timer {
class TimerAudio;
}

namespace game {

class AudioSourceProvider;
class VoiceSourceProvider;
class MusicSourceProvider;
class IAudioSourceProvider;
class IVoiceSourceProvider;
class IMusicSourceProvider;

// The sound hub of the game scene: voice lines (optionally muffling the other sounds while they speak, and fading
// out a line they cut), the encouragement queues, effects, loops and clip sequences, the client car's engine
// sounds, the main-menu music and the stored sound and music switches, which also mute the parental timer.
class AudioSystemProvider : public AbstarctSystemProvider {
public:
    static constexpr std::string_view SoundStateKey = "SoundStateKey";
    static constexpr std::string_view MusicStateKey = "MusicStateKey";

    // Scene values
    std::vector<engine::WeakRef<AudioSourceComponent>> _componentSourceList;
    engine::WeakRef<engine::GameObject> _soundButtonOff;
    engine::WeakRef<engine::GameObject> _musicButtonOff;
    // The engine's mixer, which lives as long as the engine.
    engine::AudioMixer* _mixer = nullptr;
    engine::WeakRef<Tolmar::Timer::TimerAudio> _tmerAudio;
    engine::WeakRef<game::SoundList> SoundList;
    engine::Vec2 _pitchRange{1, 1};

    AudioSystemProvider();
    ~AudioSystemProvider() override;

    void Initialized(GamePlaySystemProvider* provider) override;

    // The wrappers of the five sources: null until the system has initialised, then valid as long as it lives.
    IAudioSourceProvider* Effects() const;
    IVoiceSourceProvider* Voices() const;
    IMusicSourceProvider* Music() const;
    IAudioSourceProvider* Loop() const;
    IAudioSourceProvider* CarEngine() const;

    // The clip of a key's entry, null when the entry holds none. A key without an entry throws std::out_of_range.
    engine::AudioClipPtr GetAudioByName(AudioKey key) const;
    engine::AudioClipPtr GetVoiceByName(VoiceKey key) const;
    engine::AudioClipPtr GetMusicByName(AudioMusicType key) const;

    // Voice lines. A line that starts while another sounds fades that one out over 0.3 s first. Any voice play
    // ends a pending muffling; a muffled line lowers "SoundVolume" and "MusicVolume" to -10 dB for its length.
    void PlayVoice(VoiceKey key, bool muffleSound = false, float volume = 1);
    void PlayVoiceDelay(VoiceKey key, float delay, bool muffleSound = false, float volume = 1);
    void PlayRandomVoice(const std::vector<VoiceKey>& keys, bool muffleSound = false, float volume = 1);
    // The key is drawn now; after the delay it plays at once, cutting a sounding line without a fade.
    void PlayRandomVoiceDelay(const std::vector<VoiceKey>& keys, float delay, bool muffleSound = false,
                              float volume = 1);
    // A line from one of the rotating queues: one of the first three, which then moves to the end.
    void PlaySupportVoice(float volume = 1);
    void PlayErrorVoice(float volume = 1);
    void PlaySuccessVoice(float volume = 1);
    void PlayWinVoice(float volume = 1);
    // As PlaySuccessVoice; gives the length of the line in seconds.
    float PlaySuccessVoiceReturn(float volume = 1);

    // Effects.
    void PlaySoundEffect(AudioKey key, float volume = 0.5f, bool randomPitch = false);
    void PlayRandomEffect(const std::vector<AudioKey>& keys, float volume = 0.5f);
    void StopSoundEffect(bool clearClip = false);
    void PlayUIClick();

    // The loop source.
    void PlaySoundLoop(AudioKey key, float volume = 0.5f, float pitch = 1);
    void PlaySelectedClipLoop(float volume = 0.5f);
    // Plays two or more clips one after the other once on the loop source, starting after `delay`.
    void PlayClipsList(const std::vector<AudioKey>& keys, float delay = 0, float volume = 0.5f);
    void PlaySoundAfterPause(AudioKey key, float pause, float volume = 0.5f);
    void StopLoopingEffect();
    // Lowers the loop source's volume linearly over `time`, then stops it. A new play on the loop source ends it.
    void SmoothlyFadeLoop(float time = 0.5f);

    // The client car's engine sounds, chosen by car type; played at 0.15 on the car-engine source.
    void SetEntity(EntitySelectType entitySelectType);
    void GoesPlay();
    void StopMotorPlay();
    void WheelDeflatedPlay();
    void GoesBackPlay();
    void IdlePlay();
    void StartMotorPlay();
    // The engine start and then the idle, as a clip sequence on the loop source.
    void StartMotorAndIdlePlay();

    // Music and mixer (decibels; 0 dB is the normal level).
    void PlayMusic(float volume = 0.2f);
    void SmoothlyChangeTheMusicVolume(float newVolume = 0, float time = 1);
    void SetVolumeMasterMixer(float newVolume);
    void SetVolumeSoundMixer(float newVolume);
    void SetVolumeVoiceMixer(float newVolume);
    void SetVolumeMusicMixer(float newVolume);

    // The sound and music switches: muting never stops a source.
    void SoundButtonClick();
    void MusicButtonClick();
    void SetSoundState(bool turnedOn);
    void SetMusicState(bool turnedOn);
    bool SoundState() const { return _soundState; }
    bool MusicState() const { return _musicState; }

    // Told by the wrappers. A play on the loop source ends the running loop fades; an explicit stop of the loop
    // source drops the pending clip sequences, and one of the voice source the lines still waiting to play.
    void SourcePlaying(AudioSourceType type);
    void SourceStopped(AudioSourceType type);

private:
    bool HasSources() const { return _effects != nullptr; }
    void RegisterSources();
    void CreateWrappers();
    AudioSourceComponent& SourceOf(AudioSourceType type) const;
    game::SoundList& Clips() const;
    void RestoreSwitches();
    void FillVoiceQueues();

    void EndMuffling();
    // False, with nothing lowered, when the key's entry holds no clip.
    bool Muffle(VoiceKey key);
    void SetMuffleVolume(float decibels);
    void SetMixerVolume(std::string_view name, float decibels);
    bool IsVoiceSounding() const;
    engine::TweenHandle FadeOutThenPlay(VoiceKey key, float volume);
    void PlayFromQueue(std::vector<VoiceKey>& queue, float volume);
    VoiceKey DrawFromQueue(std::vector<VoiceKey>& queue);
    void StartClipSequence(std::vector<AudioKey> keys, float delay, float volume);
    void StopAll(std::vector<engine::RoutineHandle>& routines);
    void Keep(std::vector<engine::RoutineHandle>& routines, engine::RoutineHandle handle);

    engine::Routine Unmuffle(float seconds);
    engine::Routine VoiceAfterDelay(VoiceKey key, float delay, bool muffleSound, float volume);
    engine::Routine RandomVoiceAfterDelay(VoiceKey key, float delay, bool muffleSound, float volume);
    engine::Routine ClipSequence(std::vector<AudioKey> keys, float delay, float volume);
    engine::Routine SoundAfterPause(AudioKey key, float pause, float volume);
    engine::Routine FadeLoop(float time);
    engine::Routine FadeMusic(float newVolume, float time);

    std::map<AudioSourceType, engine::WeakRef<AudioSourceComponent>> _componentSourceDictionary;
    std::unique_ptr<AudioSourceProvider> _effects;
    std::unique_ptr<VoiceSourceProvider> _voices;
    std::unique_ptr<MusicSourceProvider> _music;
    std::unique_ptr<AudioSourceProvider> _loop;
    std::unique_ptr<AudioSourceProvider> _carEngine;

    bool _soundState = true;
    bool _musicState = true;
    std::vector<VoiceKey> _voiceSupportKeys;
    std::vector<VoiceKey> _voiceErrorKeys;
    std::vector<VoiceKey> _voiceSuccessKeys;
    std::vector<VoiceKey> _voiceWinKeys;

    // The pending end of a muffling; empty when none is pending.
    engine::RoutineHandle _unmuffle;
    // The fade that the muffled line is waiting for, while it waits; empty when that line plays or none muffles.
    engine::TweenHandle _muffledFade;
    // The running loop fades, the pending clip sequences, and the voice lines waiting for their delay or fade.
    std::vector<engine::RoutineHandle> _crossfadeVolume;
    std::vector<engine::RoutineHandle> _clipSequences;
    std::vector<engine::RoutineHandle> _delayedVoices;
    std::vector<engine::TweenHandle> _voiceFades;

    AudioKey _goes{};
    AudioKey _stopMotorKey{};
    AudioKey _wheelDeflated{};
    AudioKey _goesBack{};
    AudioKey _idle{};
    AudioKey _startMotor{};
};

}  // namespace game
