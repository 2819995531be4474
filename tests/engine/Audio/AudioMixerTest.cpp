/*
 * Checks how decibel settings become linear gains, first on a bare mixer and then through a
 * playing source. A written level is clamped, turned into a factor and multiplied with the
 * master's factor. The routing tests step the engine so that a snapshot reaches the headless
 * recorder, and read the resulting gain or the history of writes there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"

using namespace engine;

namespace {

TEST(AudioMixer, DecibelsAreClampedAndGiveTheirGain) {
    struct Row {
        float written, stored, gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1 and 20 gives 10. Levels are held within -80 to 20,
    // and the floor means silence: the formula would give 0.0001 at -80, which the tolerance of
    // 1e-5 rejects.
    const Row rows[] = {
        {0, 0, 1}, {-20, -20, 0.1f}, {6, 6, 1.9952623f}, {20, 20, 10}, {30, 20, 10}, {-80, -80, 0}, {-120, -80, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        AudioMixer mixer;
        ASSERT_TRUE(mixer.SetFloat("SoundVolume", row.written));
        float stored = 1234;
        ASSERT_TRUE(mixer.GetFloat("SoundVolume", &stored));
        EXPECT_FLOAT_EQ(stored, row.stored);
        EXPECT_NEAR(mixer.GroupGain(AudioMixerGroup::Sound), row.gain, 1e-5);
    }
}

TEST(AudioMixer, GroupsMultiplyWithMasterOnly) {
    AudioMixer mixer;
    mixer.SetFloat("MasterVolume", -20);
    mixer.SetFloat("SoundVolume", -20);
    mixer.SetFloat("MusicVolume", -80);
    // Master is not multiplied by itself. Sound gives 0.1 x 0.1 = 0.01, while the voice group,
    // never written here, stays at factor 1 and takes only the master's 0.1.
    EXPECT_NEAR(mixer.GroupGain(AudioMixerGroup::Master), 0.1f, 1e-6);
    EXPECT_NEAR(mixer.GroupGain(AudioMixerGroup::Sound), 0.01f, 1e-6);
    EXPECT_NEAR(mixer.GroupGain(AudioMixerGroup::Voice), 0.1f, 1e-6);
    EXPECT_EQ(mixer.GroupGain(AudioMixerGroup::Music), 0.0f);
}

TEST(AudioMixer, UnknownNamesReturnFalseAndLog) {
    LogCapture log;
    AudioMixer mixer;
    float value = 7;
    // Parameter names are case-sensitive, and a failed read leaves the caller's variable as it
    // was.
    EXPECT_FALSE(mixer.SetFloat("soundVolume", -10));
    EXPECT_FALSE(mixer.GetFloat("EffectsVolume", &value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(log.Contains("no exposed parameter \"soundVolume\""));
    EXPECT_TRUE(log.Contains("no exposed parameter \"EffectsVolume\""));
}

class AudioMixerRouting : public AudioFixture {};

// gain = one-shot scale x volume x (0 if muted) x group gain x master gain, applied live at each push.
TEST_F(AudioMixerRouting, VoiceGainMultipliesEveryFactorLive) {
    AudioSource& voice = NewSource("Voice");
    voice.SetOutputGroup(AudioMixerGroup::Voice);
    voice.SetVolume(0.5f);
    voice.PlayOneShot(Clip("test_voice_300ms"), 0.5f);
    Audio().Mixer().SetFloat("MasterVolume", -20);
    Audio().Mixer().SetFloat("SoundVolume", -80);  // not the voice's group
    Step();
    ASSERT_EQ(Recorder().LastSnapshot()->voices.size(), 1u);
    EXPECT_NEAR(Recorder().LastSnapshot()->voices[0].gain, 0.5f * 0.5f * 0.1f, 1e-6);
    // A muted voice stays in the snapshot with gain 0 instead of being dropped, so its position
    // can run on.
    voice.SetMute(true);
    Step();
    EXPECT_EQ(Recorder().LastSnapshot()->voices[0].gain, 0.0f);
}

TEST_F(AudioMixerRouting, ParameterHistoryKeepsEveryWriteWithItsFrame) {
    Audio().Mixer().SetFloat("SoundVolume", -10);
    Step(3);
    Audio().Mixer().SetFloat("MusicVolume", -100);
    Audio().Mixer().SetFloat("Nope", 0);
    // The history holds the clamped value, -80 for the written -100, and a write to an unknown
    // name leaves no entry.
    std::vector<MixerParameterWrite> expected = {{0, "SoundVolume", -10}, {3, "MusicVolume", -80}};
    EXPECT_EQ(Recorder().MixerWrites(), expected);
}

}  // namespace
