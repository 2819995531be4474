#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"
#include "game/timer/ActionName.h"
#include "game/timer/TimerClipName.h"

namespace Tolmar::Timer {

// The parental timer's own sound player, with three sources: interface sounds, the kid-action clip and voice
// lines. The game's sound switch mutes it; the parental gate plays its clips.
class TimerAudio : public engine::Component, public engine::Singleton<TimerAudio> {
public:
    // Scene values
    float _soundsVolume = 1;
    engine::WeakRef<engine::AudioSource> _soundSource;
    engine::WeakRef<engine::AudioSource> _actionSource;
    engine::WeakRef<engine::AudioSource> _voiceSource;
    engine::AudioClipPtr _click;
    engine::AudioClipPtr _swipe;
    engine::AudioClipPtr _changeMode;
    engine::AudioClipPtr _default;
    engine::AudioClipPtr _toSleep;
    engine::AudioClipPtr _toEat;
    engine::AudioClipPtr _brushTeeth;
    engine::AudioClipPtr _clean;
    engine::AudioClipPtr _walk;
    engine::AudioClipPtr _washUp;
    engine::AudioClipPtr _onlyForParent;

    // The first player claims the single instance; a later copy destroys its own object.
    void Awake() override;
    // Stops the kid-action and voice clips whenever a parent extends the time, for the player's whole life.
    void Start() override;
    // While enabled, each "hideBlock" and each "showBlock" flips the mute of the kid-action clip (MuteOnOff): the
    // timer's panels send them in pairs, so the clip is held back while a panel covers the block layer.
    void OnEnable() override;
    void OnDisable() override;

    bool EnabledSound() const { return _enabledSound; }
    // A short interface sound; further ones are dropped until its clip has run out.
    void PlaySound(TimerClipName clip);
    // A voice line (none to onlyForParent); any other value replays the voice source's current clip.
    void PlayVoice(TimerClipName clip);
    // The kid action's clip on the action source (endEnum replays its current clip), stopping the interface
    // sound; refused while muted by a panel.
    void PlayAction(ActionName clipName);
    void MuteOnOff();
    // Mutes or unmutes the three sources; their clips go on silently.
    void Mute(bool isMute);
    void EnableSound();
    // Every play request is refused until EnableSound.
    void DisableSound();
    // The kid-action and voice volume; scales the stored interface-sound volume.
    void SetSoundVolume(float volume);
    void OnExtendTimerTime();

private:
    const engine::AudioClipPtr& VoiceClip(TimerClipName clip) const;
    const engine::AudioClipPtr& ActionClip(ActionName action) const;
    void AllowNextSound();

    bool _enabledSound = true;
    bool _mute = false;
    bool _soundCanPlay = true;
    engine::Subscription _extendTimerTime;
    engine::Subscription _hideBlock;
    engine::Subscription _showBlock;
};

}  // namespace Tolmar::Timer
