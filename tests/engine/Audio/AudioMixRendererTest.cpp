#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioFixture.h"
#include "engine/Audio/AudioMixRenderer.h"

using namespace engine;

namespace {

// 1000 Hz keeps the arithmetic readable: frame i of the ramp holds i / 100 on the left and -i / 100 on the right.
constexpr int kRate = 1000;

std::shared_ptr<const AudioPcm> Ramp(int frames) {
    auto pcm = std::make_shared<AudioPcm>();
    pcm->sampleRate = kRate;
    for (int i = 0; i < frames; ++i) {
        pcm->samples.push_back(i / 100.0f);
        pcm->samples.push_back(-i / 100.0f);
    }
    return pcm;
}

AudioSnapshot One(AudioSnapshotVoice voice) {
    return AudioSnapshot{{voice}};
}

std::vector<float> Render(AudioMixRenderer& mixer, const AudioSnapshot& snapshot, int frames) {
    std::vector<float> out(2 * frames, 99.0f);
    mixer.Render(snapshot, out.data(), frames);
    return out;
}

TEST(AudioMixRenderer, ResamplesByPitchLinearlyAndAppliesTheGain) {
    struct Row {
        float pitch;
        int frame;
        float left;
    };
    const Row rows[] = {{1, 3, 0.015f}, {2, 3, 0.03f}, {0.5f, 3, 0.0075f}, {0, 3, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pitch);
        AudioMixRenderer mixer(kRate);
        auto out = Render(mixer, One({1, Ramp(50), 0, 0.05, row.pitch, 0.5f, false, 0}), 8);
        EXPECT_NEAR(out[2 * row.frame], row.left, 1e-6);
        EXPECT_NEAR(out[2 * row.frame + 1], -row.left, 1e-6);
    }
}

TEST(AudioMixRenderer, KeepsItsOwnCursorAcrossPushesUntilTheVoiceGoes) {
    AudioMixRenderer mixer(kRate);
    AudioSnapshotVoice voice{7, Ramp(100), 0, 0.1, 1, 1, false, 0};
    Render(mixer, One(voice), 10);
    voice.position = 0.05;  // the main thread's view lags or leads; the device does not jump
    EXPECT_NEAR(Render(mixer, One(voice), 10)[0], 0.10f, 1e-6);
    voice.id = 8;  // a new id (a restart or a seek) starts from the pushed position
    EXPECT_NEAR(Render(mixer, One(voice), 10)[0], 0.50f, 1e-6);
    EXPECT_EQ(Render(mixer, AudioSnapshot{}, 10), std::vector<float>(20, 0.0f));
}

TEST(AudioMixRenderer, StopsAtTheListedLengthOrWrapsWhenLooping) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        AudioMixRenderer mixer(kRate);
        // 20 decoded frames, but the catalog says 0.01 s: the clip is cut at frame 10.
        auto out = Render(mixer, One({1, Ramp(20), 0, 0.01, 1, 1, loop, 0}), 15);
        EXPECT_NEAR(out[2 * 9], 0.09f, 1e-6);
        EXPECT_NEAR(out[2 * 12], loop ? 0.02f : 0.0f, 1e-6);
    }
}

TEST(AudioMixRenderer, ShortDecodedFileIsPaddedWithSilence) {
    AudioMixRenderer mixer(kRate);
    auto out = Render(mixer, One({1, Ramp(5), 0, 0.01, 1, 1, false, 0}), 10);
    EXPECT_NEAR(out[2 * 4], 0.04f, 1e-6);
    EXPECT_EQ(out[2 * 7], 0.0f);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

class AudioPlaceholders : public AudioFixture {};

// Effects without a sound file sound a soft tone; voices and music without one stay silent.
TEST_F(AudioPlaceholders, EffectsBeepAndVoicesStaySilent) {
    struct Row {
        AudioMixerGroup group;
        bool audible;
    };
    const Row rows[] = {{AudioMixerGroup::Sound, true},
                        {AudioMixerGroup::Master, true},
                        {AudioMixerGroup::Voice, false},
                        {AudioMixerGroup::Music, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.group));
        AudioSource& source = NewSource();
        source.SetOutputGroup(row.group);
        source.PlayOneShot(Clip("test_blip_100ms"));
        Step();
        AudioMixRenderer mixer(48000);
        std::vector<float> out(2 * 2400);
        mixer.Render(*Recorder().LastSnapshot(), out.data(), 2400);
        float peak = Peak(out);
        if (row.audible) {
            EXPECT_GT(peak, 0.05f);
            EXPECT_LT(peak, 0.2f);
        } else {
            EXPECT_EQ(peak, 0.0f);
        }
        source.Stop();
    }
}

}  // namespace
