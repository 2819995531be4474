/*
 * Plays the timer's sounds through three audio sources, each with its own rules. PlaySound drops
 * requests while an earlier interface sound holds the lock, which a delayed routine releases.
 * PlayAction also obeys the mute flag that the block events flip, and PlayVoice checks only the
 * general sound switch. Starting an action clip stops the interface sound, and starting a voice
 * line stops the action clip.
 */
#include "game/timer/TimerAudio.h"

#include "engine/Core/Log.h"
#include "engine/Services/Broadcaster.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Utils/DoAfterSeconds.h"
#include "game/timer/TimerEventName.h"

namespace Tolmar::Timer {

namespace {
constexpr float kClickVolume = 0.9f;
}

void TimerAudio::Awake() {
    ClaimInstance(*this);
}

void TimerAudio::Start() {
    // The facade must exist by now: if it is missing, the subscription is not tried again later.
    if (game::TimerFacade* facade = game::TimerFacade::Instance().Get()) {
        _extendTimerTime = facade->OnExtendTimerTime.Add([this](float) { OnExtendTimerTime(); });
    }
}

void TimerAudio::OnEnable() {
    _hideBlock = engine::Broadcaster::AddListener(engine::EnumName(TimerEventName::hideBlock), [this] { MuteOnOff(); });
    _showBlock = engine::Broadcaster::AddListener(engine::EnumName(TimerEventName::showBlock), [this] { MuteOnOff(); });
}

void TimerAudio::OnDisable() {
    // Pairs with OnEnable: two live listeners for one event would flip the flag twice and leave it
    // unchanged.
    _hideBlock.Unsubscribe();
    _showBlock.Unsubscribe();
}

void TimerAudio::MuteOnOff() {
    _mute = !_mute;
}

void TimerAudio::PlaySound(TimerClipName clip) {
    if (!_enabledSound || !_soundCanPlay) return;
    engine::AudioSource* source = _soundSource.Get();
    if (!source) {
        engine::Log::Info("Sound AudioSource not found");
        return;
    }
    float factor = 1;
    switch (clip) {
        case TimerClipName::click:
            source->SetClip(_click);
            factor = kClickVolume;
            break;
        case TimerClipName::swipe:
            source->SetClip(_swipe);
            break;
        case TimerClipName::changeMode:
            source->SetClip(_changeMode);
            break;
        default:
            // The source keeps the clip it last had, and Play below starts that one at the full
            // factor.
            break;
    }
    bool interfaceSound =
        clip == TimerClipName::click || clip == TimerClipName::swipe || clip == TimerClipName::changeMode;
    // A stored volume of 0.5 gives a click 0.9 * 0.5 = 0.45 and a swipe 0.5; a stored volume of 1
    // or more adds nothing, so a click stays at 0.9.
    source->SetVolume(_soundsVolume < 1 ? factor * _soundsVolume : factor);
    source->SetPitch(1);
    source->Play();
    // Locked before the routine starts, so that its unlock cannot be overwritten. A click clip of
    // 0.3 s drops further requests for 0.3 s.
    _soundCanPlay = false;
    // Another value than the three interface sounds holds the next sound back until the next frame only.
    float lockSeconds = interfaceSound && source->Clip() ? source->Clip()->Length() : 0.0f;
    StartRoutine(Tolmar::Core::DoAfterSeconds(
        this, [this] { AllowNextSound(); }, lockSeconds));
}

void TimerAudio::AllowNextSound() {
    _soundCanPlay = true;
}

// Values without a voice line of their own, none among them, get the default clip.
const engine::AudioClipPtr& TimerAudio::VoiceClip(TimerClipName clip) const {
    switch (clip) {
        case TimerClipName::toSleep:
            return _toSleep;
        case TimerClipName::toEat:
            return _toEat;
        case TimerClipName::brushTeeth:
            return _brushTeeth;
        case TimerClipName::clean:
            return _clean;
        case TimerClipName::walk:
            return _walk;
        case TimerClipName::washUp:
            return _washUp;
        case TimerClipName::onlyForParent:
            return _onlyForParent;
        default:
            return _default;
    }
}

// The brush-teeth clip serves "read".
const engine::AudioClipPtr& TimerAudio::ActionClip(ActionName action) const {
    switch (action) {
        case ActionName::toSleep:
            return _toSleep;
        case ActionName::toEat:
            return _toEat;
        case ActionName::read:
            return _brushTeeth;
        case ActionName::clean:
            return _clean;
        case ActionName::walk:
            return _walk;
        case ActionName::washUp:
            return _washUp;
        default:
            return _default;
    }
}

void TimerAudio::PlayAction(ActionName clipName) {
    if (!_enabledSound || _mute) return;
    engine::AudioSource* action = _actionSource.Get();
    if (!action) {
        engine::Log::Info("Sound AudioSource not found");
        return;
    }
    // The range includes none, which ActionClip maps to the default clip, and leaves out endEnum.
    if (clipName >= ActionName::none && clipName < ActionName::endEnum) action->SetClip(ActionClip(clipName));
    // Stopping the source does not lift the interface-sound lock; that still waits for
    // AllowNextSound.
    if (engine::AudioSource* sound = _soundSource.Get()) sound->Stop();
    action->Play();
}

void TimerAudio::PlayVoice(TimerClipName clip) {
    if (!_enabledSound) return;
    engine::AudioSource* voice = _voiceSource.Get();
    if (!voice) {
        engine::Log::Info("Sound AudioSource not found");
        return;
    }
    // Here the upper bound is itself a real clip, so the comparison is inclusive, unlike the one
    // in PlayAction.
    if (clip >= TimerClipName::none && clip <= TimerClipName::onlyForParent) voice->SetClip(VoiceClip(clip));
    if (engine::AudioSource* action = _actionSource.Get()) action->Stop();
    voice->Play();
}

void TimerAudio::Mute(bool isMute) {
    // Works on the sources' own mute and leaves _mute alone, so a panel's hold on the action clip
    // survives an unmute here.
    for (const auto& ref : {_soundSource, _actionSource, _voiceSource}) {
        if (engine::AudioSource* source = ref.Get()) source->SetMute(isMute);
    }
}

void TimerAudio::EnableSound() {
    _enabledSound = true;
}

void TimerAudio::DisableSound() {
    // Only new requests are refused; a clip already playing runs on.
    _enabledSound = false;
}

void TimerAudio::SetSoundVolume(float volume) {
    _soundsVolume *= volume;
    if (engine::AudioSource* action = _actionSource.Get()) action->SetVolume(volume);
    if (engine::AudioSource* voice = _voiceSource.Get()) voice->SetVolume(volume);
}

void TimerAudio::OnExtendTimerTime() {
    // The interface source is left alone, so a click or swipe in progress can finish.
    if (engine::AudioSource* action = _actionSource.Get()) action->Stop();
    if (engine::AudioSource* voice = _voiceSource.Get()) voice->Stop();
}

}  // namespace Tolmar::Timer
