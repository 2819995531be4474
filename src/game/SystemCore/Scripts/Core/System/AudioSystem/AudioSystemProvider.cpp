/*
 * Plays the game's sounds through five wrappers, each around one audio source, and coordinates
 * what has to react across them. Initialized registers the sources, builds the wrappers and
 * restores the stored switches; until then HasSources is false and the play calls return without
 * effect. A play goes straight to a wrapper or first waits in a routine. The wrappers report back
 * through SourcePlaying and SourceStopped, which cancel the fades, sequences and waiting lines
 * kept in the handle lists. Voice lines can also lower the mixer's sound and music levels, and
 * _unmuffle and _muffledFade track when to raise them again.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Routine/RoutineRunner.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/CarEngineSounds.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/MusicSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/VoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/timer/TimerAudio.h"

namespace game {

namespace {

constexpr float kVoiceFadeSeconds = 0.3f;
// Set on the sound and music levels while a muffled line speaks. -10 dB is about 0.32 of the full
// amplitude, as 10^(-10/20) = 0.316.
constexpr float kMuffledDecibels = -10.0f;
constexpr float kCarEngineVolume = 0.15f;
constexpr float kUiClickVolume = 0.4f;
// Has to stay below the length of the shortest queue. The win queue has 4 lines, so a drawn line
// that moves to the end lands at index 3, just outside the next draw.
constexpr size_t kQueueDrawRange = 3;

template <class Key>
std::string MissingKey(Key key) {
    return "The given key '" + engine::EnumName(key) + "' was not present in the dictionary.";
}

template <class Key>
engine::AudioClipPtr Lookup(const std::map<Key, engine::AudioClipPtr>& clips, Key key) {
    auto it = clips.find(key);
    if (it == clips.end()) throw std::out_of_range(MissingKey(key));
    return it->second;
}

// A null clip counts as 0 s, so a clip sequence moves on to its next key instead of failing on it.
float LengthOf(const engine::AudioClipPtr& clip) {
    return clip ? clip->Length() : 0.0f;
}

}  // namespace

// Defaulted here, where the wrapper types are complete: the header only declares them, and
// unique_ptr needs the full type to destroy its object.
AudioSystemProvider::AudioSystemProvider() = default;
AudioSystemProvider::~AudioSystemProvider() = default;

// ---- Initialisation

void AudioSystemProvider::Initialized(GamePlaySystemProvider* provider) {
    SetProvider(provider);
    engine::Log::Info("Initialize " + GetGameObject().Name() + " ");
    // Without sources the wrappers are never built, so HasSources stays false and the play calls
    // guarded by it do nothing.
    if (_componentSourceList.empty()) {
        engine::Log::Error("No Audio Source Component, please add component");
        return;
    }
    // The order matters. The wrappers look up the registered sources, RestoreSwitches mutes
    // through the wrappers, and PlayMusic comes last so that a stored "music off" is applied
    // before the music starts.
    RegisterSources();
    CreateWrappers();
    Clips().Init();
    RestoreSwitches();
    FillVoiceQueues();
    PlayMusic(0.2f);
}

// Builds the index by type that SourceOf searches. A component is initialised only after its type
// has been accepted, and the first missing or repeated one ends the pass with an exception.
void AudioSystemProvider::RegisterSources() {
    for (const auto& ref : _componentSourceList) {
        AudioSourceComponent* component = ref.Get();
        if (!component) throw std::invalid_argument("An audio source of the list is missing");
        if (!_componentSourceDictionary.emplace(component->Type(), ref).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        engine::EnumName(component->Type()));
        }
        component->InitializedSource();
    }
}

// The index holds weak references, so this throws both for a type that was never registered and
// for a component that has been destroyed since.
AudioSourceComponent& AudioSystemProvider::SourceOf(AudioSourceType type) const {
    auto it = _componentSourceDictionary.find(type);
    AudioSourceComponent* component = it == _componentSourceDictionary.end() ? nullptr : it->second.Get();
    if (!component) throw std::out_of_range(MissingKey(type));
    return *component;
}

void AudioSystemProvider::CreateWrappers() {
    // Built aside first, so a missing source leaves the system without any wrapper.
    auto effects = std::make_unique<AudioSourceProvider>(SourceOf(AudioSourceType::Effects), *this);
    auto voices = std::make_unique<VoiceSourceProvider>(SourceOf(AudioSourceType::Voice), *this);
    auto music = std::make_unique<MusicSourceProvider>(SourceOf(AudioSourceType::Music), *this);
    auto loop = std::make_unique<AudioSourceProvider>(SourceOf(AudioSourceType::Loop), *this);
    auto carEngine = std::make_unique<AudioSourceProvider>(SourceOf(AudioSourceType::CarEngine), *this);
    // HasSources tests _effects alone and stands for all five wrappers. That holds because nothing
    // from here on can throw: either all of them are set or none is.
    _effects = std::move(effects);
    _voices = std::move(voices);
    _music = std::move(music);
    _loop = std::move(loop);
    _carEngine = std::move(carEngine);
}

game::SoundList& AudioSystemProvider::Clips() const {
    game::SoundList* list = SoundList.Get();
    if (!list) throw std::invalid_argument("The audio system has no SoundList");
    return *list;
}

// Both switches default to on. The value read is written back, so the preferences hold an entry
// for each switch after the first start. SetSoundState and SetMusicState only apply a state;
// storing it is left to their callers.
void AudioSystemProvider::RestoreSwitches() {
    bool soundOn = Prefs::GetBool(SoundStateKey, true);
    Prefs::SetBool(SoundStateKey, soundOn);
    SetSoundState(soundOn);
    bool musicOn = Prefs::GetBool(MusicStateKey, true);
    Prefs::SetBool(MusicStateKey, musicOn);
    SetMusicState(musicOn);
}

// The order given here only decides which three lines of each queue can be drawn first;
// DrawFromQueue reorders the queues from then on.
void AudioSystemProvider::FillVoiceQueues() {
    using enum VoiceKey;
    _voiceSupportKeys = {murkosh_otlichno,      murkosh_tak_derzhat, murkosh_prodoljai,
                         murkosh_zamurchatelno, murkosh_pravilno,    murkosh_molodets};
    _voiceErrorKeys = {
        murkosh_nea,          murkosh_chtoto_ne_tak, murkosh_eshche_raz,        murkosh_poprobuem_eshche_raz,
        murkosh_ne_srabotalo, murkosh_ne_furychit,   murkosh_probuem_po_drugomu};
    _voiceSuccessKeys = {murkosh_zamurchatelnaya_rabota,
                         murkosh_prosto_mur,
                         murkosh_otlichno_poluchaetsya,
                         murkosh_gotovo_molodets,
                         murkosh_mur_molodets,
                         murkosh_ura,
                         murkosh_ty_molodets};
    _voiceWinKeys = {murkosh_zamurchatelnaya_rabota, murkosh_gotovo_molodets, murkosh_mur_molodets,
                     murkosh_ty_molodets};
}

// ---- Sources and lookups

IAudioSourceProvider* AudioSystemProvider::Effects() const {
    return _effects.get();
}
IVoiceSourceProvider* AudioSystemProvider::Voices() const {
    return _voices.get();
}
IMusicSourceProvider* AudioSystemProvider::Music() const {
    return _music.get();
}
IAudioSourceProvider* AudioSystemProvider::Loop() const {
    return _loop.get();
}
IAudioSourceProvider* AudioSystemProvider::CarEngine() const {
    return _carEngine.get();
}

engine::AudioClipPtr AudioSystemProvider::GetAudioByName(AudioKey key) const {
    return Lookup(Clips().SoundsClip, key);
}

engine::AudioClipPtr AudioSystemProvider::GetVoiceByName(VoiceKey key) const {
    return Lookup(Clips().VoiceClip, key);
}

engine::AudioClipPtr AudioSystemProvider::GetMusicByName(AudioMusicType key) const {
    return Lookup(Clips().MusicClip, key);
}

// Without this, a fade begun for the previous loop would go on lowering the volume of the new
// sound and then stop it. Clip sequences are left alone, because their own plays are reported here
// too and would otherwise cancel them.
void AudioSystemProvider::SourcePlaying(AudioSourceType type) {
    if (type == AudioSourceType::Loop) StopAll(_crossfadeVolume);
}

// A muffled line dropped while it waited for its fade never speaks, so its muffling ends with it.
void AudioSystemProvider::SourceStopped(AudioSourceType type) {
    if (type == AudioSourceType::Loop) StopAll(_clipSequences);
    if (type != AudioSourceType::Voice) return;
    // Lines wait in two places: in a delay routine, or in the completion callback of a fade. Both
    // have to be dropped, or a line would start after the stop.
    StopAll(_delayedVoices);
    // Read before the loop below, which may kill this very fade.
    bool dropsMuffledLine = _muffledFade.IsActive();
    for (const engine::TweenHandle& fade : _voiceFades) fade.Kill();
    _voiceFades.clear();
    if (dropsMuffledLine) EndMuffling();
}

// The swap empties the member list before the first routine is stopped, so the loop walks a
// private copy that no change to the list can disturb.
void AudioSystemProvider::StopAll(std::vector<engine::RoutineHandle>& routines) {
    std::vector<engine::RoutineHandle> stopping;
    stopping.swap(routines);
    for (engine::RoutineHandle handle : stopping) StopRoutine(handle);
}

// Finished handles are dropped on each addition, which keeps the list from growing with every
// play. An empty handle is not stored.
void AudioSystemProvider::Keep(std::vector<engine::RoutineHandle>& routines, engine::RoutineHandle handle) {
    const engine::RoutineRunner& runner = GetEngine().Routines();
    std::erase_if(routines, [&](engine::RoutineHandle h) { return !runner.IsRunning(h); });
    if (handle) routines.push_back(handle);
}

// ---- Voice lines

void AudioSystemProvider::PlayVoice(VoiceKey key, bool muffleSound, float volume) {
    if (!HasSources()) return;
    // Comes first so that the timer of an earlier muffled line cannot raise the levels in the
    // middle of the new one.
    EndMuffling();
    engine::TweenHandle fade;
    if (IsVoiceSounding()) {
        fade = FadeOutThenPlay(key, volume);
    } else {
        _voices->PlayAudioSource(key, false, volume);
    }
    // The handle is empty when the line started at once. Otherwise it is remembered, so that a
    // stop of the voice source during the fade can tell that the muffled line never spoke.
    if (muffleSound && Muffle(key)) _muffledFade = fade;
}

bool AudioSystemProvider::IsVoiceSounding() const {
    AudioSourceComponent* component = _voices->GetSouse();
    engine::AudioSource* source = component ? component->Source() : nullptr;
    return source && source->IsPlaying();
}

// Tweens the voice volume from its current value to 0 and starts the new line, with its own
// volume, only in the completion callback. The fade is kept in _voiceFades because killing it is
// also the way to drop the line.
engine::TweenHandle AudioSystemProvider::FadeOutThenPlay(VoiceKey key, float volume) {
    std::erase_if(_voiceFades, [](const engine::TweenHandle& fade) { return !fade.IsActive(); });
    _voiceFades.push_back(engine::Tween::Float(
                              *this, [this] { return _voices->GetVolume(); },
                              [this](float v) { _voices->SetVolume(v); }, 0, kVoiceFadeSeconds)
                              .OnComplete([this, key, volume] { _voices->PlayAudioSource(key, false, volume); }));
    return _voiceFades.back();
}

void AudioSystemProvider::PlayVoiceDelay(VoiceKey key, float delay, bool muffleSound, float volume) {
    if (!HasSources()) return;
    Keep(_delayedVoices, StartRoutine(VoiceAfterDelay(key, delay, muffleSound, volume)));
}

// Whether another line is sounding is checked by PlayVoice after the wait, so the fade depends on
// what plays then and not at the time of the request.
engine::Routine AudioSystemProvider::VoiceAfterDelay(VoiceKey key, float delay, bool muffleSound, float volume) {
    co_await engine::WaitSeconds(delay);
    PlayVoice(key, muffleSound, volume);
}

void AudioSystemProvider::PlayRandomVoice(const std::vector<VoiceKey>& keys, bool muffleSound, float volume) {
    if (!HasSources()) return;
    // The index runs from 0 to size - 1. An empty list has no valid index, so at() throws.
    PlayVoice(keys.at(engine::Random::Range(0, static_cast<int>(keys.size()))), muffleSound, volume);
}

void AudioSystemProvider::PlayRandomVoiceDelay(const std::vector<VoiceKey>& keys, float delay, bool muffleSound,
                                               float volume) {
    if (!HasSources()) return;
    VoiceKey key = keys.at(engine::Random::Range(0, static_cast<int>(keys.size())));
    Keep(_delayedVoices, StartRoutine(RandomVoiceAfterDelay(key, delay, muffleSound, volume)));
}

engine::Routine AudioSystemProvider::RandomVoiceAfterDelay(VoiceKey key, float delay, bool muffleSound, float volume) {
    co_await engine::WaitSeconds(delay);
    // Goes to the wrapper directly instead of through PlayVoice, so no fade exists and
    // _muffledFade stays empty.
    EndMuffling();
    _voices->PlayAudioSource(key, false, volume);
    if (muffleSound) Muffle(key);
}

void AudioSystemProvider::PlaySupportVoice(float volume) {
    PlayFromQueue(_voiceSupportKeys, volume);
}
void AudioSystemProvider::PlayErrorVoice(float volume) {
    PlayFromQueue(_voiceErrorKeys, volume);
}
void AudioSystemProvider::PlaySuccessVoice(float volume) {
    PlayFromQueue(_voiceSuccessKeys, volume);
}
void AudioSystemProvider::PlayWinVoice(float volume) {
    PlayFromQueue(_voiceWinKeys, volume);
}

// The result is the clip's length alone: it leaves out the fade of a line that was still sounding.
// It is 0 before initialisation and for an entry without a clip.
float AudioSystemProvider::PlaySuccessVoiceReturn(float volume) {
    if (!HasSources()) return 0;
    EndMuffling();
    VoiceKey line = DrawFromQueue(_voiceSuccessKeys);
    PlayVoice(line, false, volume);
    return LengthOf(GetVoiceByName(line));
}

void AudioSystemProvider::PlayFromQueue(std::vector<VoiceKey>& queue, float volume) {
    if (!HasSources()) return;
    EndMuffling();
    PlayVoice(DrawFromQueue(queue), false, volume);
}

// The index is 0, 1 or 2, and at() throws if the queue is shorter than that. From A B C D, drawing
// B leaves A C D B, so B cannot come next. In a queue of 6, at least three other lines are drawn
// before a line returns.
VoiceKey AudioSystemProvider::DrawFromQueue(std::vector<VoiceKey>& queue) {
    auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kQueueDrawRange)));
    VoiceKey line = queue.at(index);
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    queue.push_back(line);
    return line;
}

// ---- Muffling

void AudioSystemProvider::EndMuffling() {
    _muffledFade = {};
    // With no muffling pending the mixer is left alone, so levels set through the mixer setters
    // survive an ordinary voice line.
    if (!_unmuffle) return;
    StopRoutine(_unmuffle);
    _unmuffle = {};
    SetMuffleVolume(0);
}

// Lowers the levels and starts the timer that raises them after the clip's length. The caller must
// have ended any earlier muffling, because the handle in _unmuffle is overwritten.
bool AudioSystemProvider::Muffle(VoiceKey key) {
    engine::AudioClipPtr clip = GetVoiceByName(key);
    if (!clip) return false;
    SetMuffleVolume(kMuffledDecibels);
    _unmuffle = StartRoutine(Unmuffle(clip->Length()));
    return true;
}

engine::Routine AudioSystemProvider::Unmuffle(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The routine clears its own handle, so a later EndMuffling neither stops a finished routine
    // nor resets the levels again.
    _unmuffle = {};
    _muffledFade = {};
    SetMuffleVolume(0);
}

// Both parameters are shared with the mixer setters, and the music one with FadeMusic as well: the
// last write wins.
void AudioSystemProvider::SetMuffleVolume(float decibels) {
    SetMixerVolume("SoundVolume", decibels);
    SetMixerVolume("MusicVolume", decibels);
}

// Without a mixer every level change is skipped, while the routines that time them still run.
void AudioSystemProvider::SetMixerVolume(std::string_view name, float decibels) {
    if (_mixer) _mixer->SetFloat(name, decibels);
}

// ---- Effects

void AudioSystemProvider::PlaySoundEffect(AudioKey key, float volume, bool randomPitch) {
    if (!HasSources()) return;
    // The default range of 1 to 1 gives no variation; BuildAudioSystem sets 0.9 to 1.1.
    if (randomPitch) _effects->SetPitch(engine::Random::Range(_pitchRange.x, _pitchRange.y));
    _effects->PlayAudioSource(key, false, volume);
}

void AudioSystemProvider::PlayRandomEffect(const std::vector<AudioKey>& keys, float volume) {
    if (!HasSources()) return;
    _effects->PlayAudioSource(keys.at(engine::Random::Range(0, static_cast<int>(keys.size()))), false, volume);
}

void AudioSystemProvider::StopSoundEffect(bool clearClip) {
    if (!HasSources()) return;
    _effects->StopSourse();
    if (clearClip) _effects->ClearClip();
}

void AudioSystemProvider::PlayUIClick() {
    if (!HasSources()) return;
    _effects->PlayAudioSource(AudioKey::Popsound6_MainMenu, false, kUiClickVolume);
}

// ---- Loop source

void AudioSystemProvider::PlaySoundLoop(AudioKey key, float volume, float pitch) {
    if (!HasSources()) return;
    _loop->SetPitch(pitch);
    _loop->PlayAudioSourceLoop(key, volume);
}

void AudioSystemProvider::PlaySelectedClipLoop(float volume) {
    if (!HasSources()) return;
    _loop->PlayAudioSource(true, volume);
}

void AudioSystemProvider::PlayClipsList(const std::vector<AudioKey>& keys, float delay, float volume) {
    if (!HasSources()) return;
    // Set before the length check, so even a list that is too short changes the loop source's
    // volume.
    _loop->SetVolume(volume);
    if (keys.size() < 2) {
        engine::Log::Info("There are fewer than two clips in a track");
        return;
    }
    StartClipSequence(keys, delay, volume);
}

void AudioSystemProvider::StartClipSequence(std::vector<AudioKey> keys, float delay, float volume) {
    Keep(_clipSequences, StartRoutine(ClipSequence(std::move(keys), delay, volume)));
}

// The keys are taken by value, so the routine owns them through its waits; a reference could
// outlive the caller's list.
engine::Routine AudioSystemProvider::ClipSequence(std::vector<AudioKey> keys, float delay, float volume) {
    co_await engine::WaitSeconds(delay);
    for (AudioKey key : keys) {
        _loop->SetClip(key);
        _loop->PlayAudioSource(key, false, volume);
        // The delay applies once, before the first clip. With a delay of 1 s and a first clip of 2
        // s, the second clip starts after about 3 s.
        co_await engine::WaitSeconds(LengthOf(GetAudioByName(key)));
    }
}

void AudioSystemProvider::PlaySoundAfterPause(AudioKey key, float pause, float volume) {
    if (!HasSources()) return;
    _loop->SetVolume(volume);
    StartRoutine(SoundAfterPause(key, pause, volume));
}

engine::Routine AudioSystemProvider::SoundAfterPause(AudioKey key, float pause, float volume) {
    co_await engine::WaitSeconds(pause);
    _loop->PlayAudioSource(key, false, volume);
}

void AudioSystemProvider::StopLoopingEffect() {
    if (!HasSources()) return;
    _loop->StopSourse();
}

void AudioSystemProvider::SmoothlyFadeLoop(float time) {
    if (!HasSources()) return;
    Keep(_crossfadeVolume, StartRoutine(FadeLoop(time)));
}

engine::Routine AudioSystemProvider::FadeLoop(float time) {
    // The volume of the last frame before `time` is the last one set: the fade never writes 0 itself.
    float startVolume = _loop->GetVolume();
    float elapsed = 0;
    while (elapsed < time) {
        // From a volume of 0.5 over 0.5 s, the value set after 0.25 s is 0.5 * (1 - 0.5) = 0.25.
        _loop->SetVolumeForFade(startVolume * (1 - elapsed / time));
        elapsed += GetEngine().DeltaTime();
        co_await engine::NextFrame();
    }
    // The stop is reported like any other, so it also drops pending clip sequences. It does not
    // touch the list of fades, so this routine does not cancel itself.
    if (_loop->GetVolume() < 1) _loop->StopSourse();
}

// ---- Car engine

void AudioSystemProvider::SetEntity(EntitySelectType entitySelectType) {
    // The flat-wheel sound is the same for every car type, so it is set even when the type has no
    // engine sounds. In that case the other keys keep their earlier values.
    _wheelDeflated = AudioKey::Wheel_daungrade_Arrival;
    const CarEngineSounds* sounds = CarEngineSoundsOf(entitySelectType);
    if (!sounds) return;
    _goes = sounds->goes;
    _stopMotorKey = sounds->stopMotor;
    _startMotor = sounds->startMotor;
    _idle = sounds->idle;
    _goesBack = sounds->goesBack;
}

void AudioSystemProvider::GoesPlay() {
    if (HasSources()) _carEngine->PlayAudioSourceLoop(_goes, kCarEngineVolume);
}

void AudioSystemProvider::StopMotorPlay() {
    if (HasSources()) _carEngine->PlayAudioSource(_stopMotorKey, false, kCarEngineVolume);
}

void AudioSystemProvider::WheelDeflatedPlay() {
    if (HasSources()) _carEngine->PlayAudioSource(_wheelDeflated, false, kCarEngineVolume);
}

void AudioSystemProvider::GoesBackPlay() {
    if (HasSources()) _carEngine->PlayAudioSource(_goesBack, false, kCarEngineVolume);
}

void AudioSystemProvider::IdlePlay() {
    if (HasSources()) _carEngine->PlayAudioSource(_idle, false, kCarEngineVolume);
}

void AudioSystemProvider::StartMotorPlay() {
    if (HasSources()) _carEngine->PlayAudioSource(_startMotor, false, kCarEngineVolume);
}

void AudioSystemProvider::StartMotorAndIdlePlay() {
    if (HasSources()) StartClipSequence({_startMotor, _idle}, 0, kCarEngineVolume);
}

// ---- Music and mixer

void AudioSystemProvider::PlayMusic(float volume) {
    if (HasSources()) _music->PlayMusic(AudioMusicType::MainMenuMusic, volume);
}

void AudioSystemProvider::SmoothlyChangeTheMusicVolume(float newVolume, float time) {
    StartRoutine(FadeMusic(newVolume, time));
}

engine::Routine AudioSystemProvider::FadeMusic(float newVolume, float time) {
    float elapsed = 0;
    while (elapsed < time) {
        // The level moves from 0 dB towards newVolume, whatever it was before. For -20 over 1 s,
        // it is -10 dB after 0.5 s.
        SetMixerVolume("MusicVolume", std::clamp(elapsed / time, 0.0f, 1.0f) * newVolume);
        elapsed += GetEngine().DeltaTime();
        co_await engine::NextFrame();
    }
}

void AudioSystemProvider::SetVolumeMasterMixer(float newVolume) {
    SetMixerVolume("MasterVolume", newVolume);
}
void AudioSystemProvider::SetVolumeSoundMixer(float newVolume) {
    SetMixerVolume("SoundVolume", newVolume);
}
void AudioSystemProvider::SetVolumeVoiceMixer(float newVolume) {
    SetMixerVolume("VoiceVolume", newVolume);
}
void AudioSystemProvider::SetVolumeMusicMixer(float newVolume) {
    SetMixerVolume("MusicVolume", newVolume);
}

// ---- Switches

void AudioSystemProvider::SoundButtonClick() {
    SetSoundState(!_soundState);
    // Stored after the switch, because SetSoundState is what updates _soundState.
    Prefs::SetBool(SoundStateKey, _soundState);
}

void AudioSystemProvider::MusicButtonClick() {
    SetMusicState(!_musicState);
    Prefs::SetBool(MusicStateKey, _musicState);
}

// Also works before initialisation: the state is kept, and the timer and the button overlay follow
// it even when there are no wrappers to mute. The overlay shows while the sound is off.
void AudioSystemProvider::SetSoundState(bool turnedOn) {
    _soundState = turnedOn;
    if (HasSources()) {
        _effects->SetMute(!turnedOn);
        _voices->SetMute(!turnedOn);
        _loop->SetMute(!turnedOn);
        _carEngine->SetMute(!turnedOn);
    }
    if (Tolmar::Timer::TimerAudio* timerAudio = _tmerAudio.Get()) timerAudio->Mute(!turnedOn);
    if (engine::GameObject* overlay = _soundButtonOff.Get()) overlay->SetActive(!turnedOn);
}

void AudioSystemProvider::SetMusicState(bool turnedOn) {
    _musicState = turnedOn;
    if (HasSources()) _music->SetMute(!turnedOn);
    if (engine::GameObject* overlay = _musicButtonOff.Get()) overlay->SetActive(!turnedOn);
}

}  // namespace game
