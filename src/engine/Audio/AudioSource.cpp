/*
 * Keeps the logical voices of one source: at most one own voice, replaced by each successful Play,
 * and a list of one-shots that may overlap. NewVoice registers the source with Audio, which then
 * calls AdvanceVoices and AppendVoices every frame until nothing plays. Volume, pitch, mute and
 * group are read in those calls, so a change reaches voices already sounding. Play and PlayOneShot
 * are recorded even when they are then refused.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSnapshot.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {
// Float frame times add up to a hair under the clip length; a clip within this of its end has ended.
constexpr double kEndTolerance = 1e-5;

// Placeholder tones differ per clip, so two placeholder effects can be told apart by ear.
float PlaceholderTone(const AudioClip& clip) {
    // Gives a whole number of hertz from 440 to 879, the same for a given name throughout a run.
    return 440.0f + static_cast<float>(std::hash<std::string>{}(clip.Name()) % 440);
}
}  // namespace

void AudioSource::Record(AudioOperationKind kind, const AudioClipPtr& clip, float value) {
    Audio::Of(GetEngine()).Record(*this, {GetEngine().FrameCount(), kind, clip ? clip->Name() : std::string(), value});
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Record(AudioOperationKind::Clip, clip, 0);
    // Setting the same clip again lets it play on, while another clip ends the own voice.
    // One-shots hold their own clip and are not touched.
    if (clip != _clip) _own.reset();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    Record(AudioOperationKind::Loop, nullptr, loop ? 1.0f : 0.0f);
    _loop = loop;
}

void AudioSource::SetVolume(float volume) {
    // Clamped before recording, so a volume of 1.5 is recorded as 1; SetPitch does the same.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Record(AudioOperationKind::Volume, nullptr, _volume);
}

void AudioSource::SetPitch(float pitch) {
    // At pitch 0 a voice short of its end holds its position and goes on counting as playing.
    _pitch = std::clamp(pitch, 0.0f, 3.0f);
    Record(AudioOperationKind::Pitch, nullptr, _pitch);
}

void AudioSource::SetMute(bool mute) {
    Record(AudioOperationKind::Mute, nullptr, mute ? 1.0f : 0.0f);
    _mute = mute;
}

float AudioSource::Time() const {
    return _own ? static_cast<float>(_own->position) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!_own) return;
    _own->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(_own->clip->Length()));
    // A new id makes the device pick the new position up instead of keeping its own cursor.
    _own->id = Audio::Of(GetEngine()).NextVoiceId();
}

bool AudioSource::CanPlay(const char* operation) const {
    if (Enabled() && GetGameObject().ActiveInHierarchy()) return true;
    Log::Warning(std::string("AudioSource.") + operation + " on an inactive source: " + GetGameObject().Path());
    return false;
}

AudioVoice AudioSource::NewVoice(AudioClipPtr clip, float volumeScale) {
    Audio& audio = Audio::Of(GetEngine());
    audio.Track(*this);
    return AudioVoice{audio.NextVoiceId(), std::move(clip), 0.0, volumeScale, true};
}

void AudioSource::Play() {
    Record(AudioOperationKind::Play, _clip, 0);
    if (!CanPlay("Play") || !_clip) return;
    // The new voice has a new id, so the device starts the clip over instead of keeping its old
    // cursor.
    _own = NewVoice(_clip, 1.0f);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    Record(AudioOperationKind::PlayOneShot, clip, volumeScale);
    if (!CanPlay("PlayOneShot") || !clip) return;
    _oneShots.push_back(NewVoice(std::move(clip), volumeScale));
}

void AudioSource::Stop() {
    Record(AudioOperationKind::Stop, nullptr, 0);
    _own.reset();
    _oneShots.clear();
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

// Ends the voices without recording a Stop. Enabling the source again doesn't bring them back; it
// can only start the clip anew through _playOnAwake.
void AudioSource::OnDisable() {
    _own.reset();
    _oneShots.clear();
}

bool AudioSource::AdvanceVoice(AudioVoice& voice, double seconds, bool loop) const {
    // A new voice skips its first advance, so it is pushed at its starting position, and even a
    // clip of length 0 is pushed once.
    if (voice.fresh) {
        voice.fresh = false;
        return true;
    }
    double length = voice.clip->Length();
    voice.position += seconds * _pitch;
    if (loop) {
        // The overshoot carries into the next pass: in a 0.4 s clip, 0.39 plus 0.02 goes on at
        // 0.01.
        if (length > 0) voice.position = std::fmod(voice.position, length);
        // A position a hair short of the end wraps as well; a clip of length 0 stays at 0.
        if (length - voice.position <= kEndTolerance) voice.position = 0;
        return true;
    }
    // A 1 s clip whose frame times add up to 0.999995 has ended.
    return voice.position < length - kEndTolerance;
}

void AudioSource::AdvanceVoices(double seconds) {
    // The loop flag is read on each advance, so switching it off lets the current pass play to its
    // end.
    if (_own && !AdvanceVoice(*_own, seconds, _loop)) _own.reset();
    std::erase_if(_oneShots, [&](AudioVoice& voice) { return !AdvanceVoice(voice, seconds, false); });
}

void AudioSource::AppendVoices(AudioSnapshot& snapshot, const AudioMixer& mixer) const {
    // A muted voice is still pushed and still advances, so unmuting picks the sound up further on,
    // not where it was muted.
    float gain = _volume * (_mute ? 0.0f : 1.0f) * mixer.GroupGain(_group);
    // Placeholders in the Voice and Music groups get tone 0: they are silent but still last their
    // listed length.
    bool toneful = _group != AudioMixerGroup::Voice && _group != AudioMixerGroup::Music;
    auto append = [&](const AudioVoice& voice, bool loop) {
        const AudioClip& clip = *voice.clip;
        float tone = !clip.Samples() && toneful ? PlaceholderTone(clip) : 0.0f;
        snapshot.voices.push_back(
            {voice.id, clip.Samples(), voice.position, clip.Length(), _pitch, gain * voice.volumeScale, loop, tone});
    };
    if (_own) append(*_own, _loop);
    for (const AudioVoice& voice : _oneShots) append(voice, false);
}

}  // namespace engine
