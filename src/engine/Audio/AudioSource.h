#pragma once

#include <optional>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixerGroup.h"
#include "engine/Audio/AudioOperation.h"
#include "engine/Audio/AudioVoice.h"
#include "engine/Core/Component.h"

namespace engine {

class AudioMixer;
struct AudioSnapshot;

// A sound emitter: its own clip (Play, honouring Loop) and any number of one-shots beside it (PlayOneShot).
// Volume, Pitch and Mute apply live to all of them; a muted source plays on silently and its time advances.
// Playback time advances with the unscaled frame time x pitch. Deactivating or destroying the object stops it.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    // Stops the own clip when it is sounding; one-shots go on.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // kept within 0..1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // kept within 0..3; 0 holds the position
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    AudioMixerGroup OutputGroup() const { return _group; }
    void SetOutputGroup(AudioMixerGroup group) { _group = group; }
    // Plays the own clip each time the source becomes active and enabled.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Seconds into the own clip; 0 while it is not sounding. Setting it moves a sounding own clip.
    float Time() const;
    void SetTime(float seconds);

    // Plays the own clip from 0; one-shots already sounding go on. On an inactive source: a warning, nothing else.
    void Play();
    // Sounds `clip` once beside the own clip, never replacing it.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // Cuts the own clip and every one-shot.
    void Stop();
    // The own clip or any one-shot is sounding, muted or not.
    bool IsPlaying() const { return _own.has_value() || !_oneShots.empty(); }

    void OnEnable() override;
    void OnDisable() override;

    // The audio module's per-frame step: moves every voice on by `seconds` x pitch and drops those that ended.
    void AdvanceVoices(double seconds);
    void AppendVoices(AudioSnapshot& snapshot, const AudioMixer& mixer) const;

private:
    bool CanPlay(const char* operation) const;
    bool AdvanceVoice(AudioVoice& voice, double seconds, bool loop) const;
    void Record(AudioOperationKind kind, const AudioClipPtr& clip, float value);
    AudioVoice NewVoice(AudioClipPtr clip, float volumeScale);

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    AudioMixerGroup _group = AudioMixerGroup::Master;
    bool _playOnAwake = false;
    std::optional<AudioVoice> _own;
    std::vector<AudioVoice> _oneShots;
};

}  // namespace engine
