/*
 * Turns a snapshot of voices into a stereo buffer by summing each voice at its own playback
 * cursor. Render clears the buffer, matches voices to cursors by id, mixes them and then drops the
 * cursors no voice claimed. Cursors outlive the call, so rendering the same snapshot again carries
 * the sound on instead of repeating it.
 */
#include "engine/Audio/AudioMixRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The placeholder effect: a soft sine blip with a fast attack that has died away well before 0.25 s.
constexpr float kToneAmplitude = 0.12f;
constexpr double kToneAttack = 0.005;
constexpr double kToneDecay = 0.05;
constexpr double kToneSpan = 0.25;

float Tone(double t, float hz) {
    // By the cut-off the decay factor is e^-5, about 0.007, so the tone stops without a noticeable
    // step.
    if (t >= kToneSpan) return 0.0f;
    double envelope = std::min(1.0, t / kToneAttack) * std::exp(-t / kToneDecay);
    return kToneAmplitude * static_cast<float>(envelope * std::sin(2.0 * 3.14159265358979 * hz * t));
}
}  // namespace

AudioMixRenderer::Cursor& AudioMixRenderer::CursorFor(const AudioSnapshotVoice& voice) {
    for (Cursor& c : _cursors) {
        if (c.id == voice.id) return c;
    }
    // Starting at the voice's own gain gives a new voice no ramp in its first buffer. The push may
    // move the vector, so a returned reference holds only until the next call.
    _cursors.push_back({voice.id, voice.position, voice.gain, false});
    return _cursors.back();
}

void AudioMixRenderer::SampleAt(const AudioSnapshotVoice& voice, double position, float& left, float& right) {
    left = right = 0;
    if (!voice.samples) {
        if (voice.placeholderToneHz > 0) left = right = Tone(position, voice.placeholderToneHz);
        return;
    }
    const AudioPcm& pcm = *voice.samples;
    double at = position * pcm.sampleRate;
    int frames = pcm.Frames();
    int i0 = static_cast<int>(at);
    // Past the decoded frames but within the listed length, the voice is silent.
    if (i0 < 0 || i0 >= frames) return;
    // The last frame blends into the first when looping, otherwise into itself. For example, at =
    // 1.5 gives the midpoint of frames 1 and 2.
    int i1 = i0 + 1 < frames ? i0 + 1 : (voice.loop ? 0 : i0);
    float f = static_cast<float>(at - i0);
    left = pcm.samples[2 * i0] + (pcm.samples[2 * i1] - pcm.samples[2 * i0]) * f;
    right = pcm.samples[2 * i0 + 1] + (pcm.samples[2 * i1 + 1] - pcm.samples[2 * i0 + 1]) * f;
}

void AudioMixRenderer::MixVoice(const AudioSnapshotVoice& voice, Cursor& cursor, float* out, int frames) const {
    const double step = voice.pitch / static_cast<double>(_sampleRate);
    const float gainStep = (voice.gain - cursor.gain) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        if (cursor.position >= voice.length) {
            // A looping clip of length 0 must stop here, because fmod by 0 gives NaN.
            if (!voice.loop || voice.length <= 0) break;
            cursor.position = std::fmod(cursor.position, voice.length);
        }
        // Counting from i + 1 lands the last frame on the target: 0 to 1 over 4 frames gives 0.25,
        // 0.5, 0.75, 1.
        float gain = cursor.gain + gainStep * static_cast<float>(i + 1);
        float left, right;
        SampleAt(voice, cursor.position, left, right);
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        cursor.position += step;
    }
    cursor.gain = voice.gain;
}

void AudioMixRenderer::Render(const AudioSnapshot& snapshot, float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Cursor& c : _cursors) c.seen = false;
    for (const AudioSnapshotVoice& voice : snapshot.voices) {
        Cursor& cursor = CursorFor(voice);
        cursor.seen = true;
        MixVoice(voice, cursor, out, frames);
    }
    std::erase_if(_cursors, [](const Cursor& c) { return !c.seen; });
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
