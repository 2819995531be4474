/*
 * Checks frame by frame when the audio system starts, fades and stops clips and when it writes the
 * mixer volumes. A test sets a mark, notes the current frame number, makes a call between frames,
 * steps the engine and compares the recorded source operations or mixer writes with expected frame
 * numbers. A frame lasts 0.02 s here, so 50 steps make one second. Waits, fades and mufflings
 * advance with the steps, so a test that expects silence must step past the moment at which a
 * dropped routine would have acted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioScene.h"
#include "engine/Services/ScriptedRandom.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"

using namespace engine;
using namespace game;

namespace {

// Calls made between frames, after one frame has run, so a routine's first step sees a full frame time.
class AudioTiming : public AudioScene {
protected:
    // The extra frame needs the built scene, so Build comes first. Tests that call Rebuild repeat
    // this Step themselves to get back to the same starting point.
    void SetUp() override {
        Build();
        Step();
    }
    // Narrows the operations recorded since the last Mark to one frame, keeping their order. A
    // frame before the mark gives an empty list, so Mark has to precede the calls under test.
    std::vector<AudioOperation> OpsAt(AudioSourceType type, int64_t frame) const {
        std::vector<AudioOperation> at;
        for (const AudioOperation& op : Since(type)) {
            if (op.frame == frame) at.push_back(op);
        }
        return at;
    }
};

// Builds an expected mixer write. Lists of these are compared exactly, in frame, name, value and
// order, so a surplus write fails a test just as a missing one does.
MixerParameterWrite Write(int64_t frame, const char* name, float decibels) {
    return {frame, name, decibels};
}

TEST_F(AudioTiming, AVoiceOverASoundingLineFadesItOutForAThirdOfASecondFirst) {
    Mark();
    int64_t first = Frame();
    System().PlayVoice(VoiceKey::murkosh_foam);
    // Starting a line takes four operations within the frame of the call, in this order: stop the
    // source, set its volume, switch looping off, play the clip. The stop is issued for the first
    // line too.
    EXPECT_EQ(OpsAt(AudioSourceType::Voice, first),
              (std::vector<AudioOperation>{{first, Kind::Stop, "", 0},
                                           {first, Kind::Volume, "", 1},
                                           {first, Kind::Loop, "", 0},
                                           {first, Kind::PlayOneShot, "murkosh_foam", 1}}));
    Step(10);
    int64_t second = Frame();
    System().PlayVoice(VoiceKey::murkosh_water, false, 0.8f);
    float last = 1;
    // The fade makes one volume write in each of the 14 frames from second + 1 to second + 14.
    // `last` begins at 1, the first line's volume, so the values have to fall strictly from there.
    for (int64_t frame = second + 1; frame < second + 15; ++frame) {
        Step();
        auto ops = OpsAt(AudioSourceType::Voice, frame);
        ASSERT_EQ(ops.size(), 1u) << frame;
        EXPECT_EQ(ops[0].kind, Kind::Volume);
        EXPECT_LT(ops[0].value, last);
        EXPECT_GT(ops[0].value, 0);  // the fade's final 0 is never applied
        last = ops[0].value;
        EXPECT_TRUE(Source(AudioSourceType::Voice).IsPlaying());  // the old line sounds on, fading
    }
    Step();
    // The waiting line takes over in the 15th frame with the usual four operations and its own
    // volume of 0.8, so nothing of the faded level carries over to it.
    int64_t played = second + 15;
    EXPECT_EQ(OpsAt(AudioSourceType::Voice, played),
              (std::vector<AudioOperation>{{played, Kind::Stop, "", 0},
                                           {played, Kind::Volume, "", 0.8f},
                                           {played, Kind::Loop, "", 0},
                                           {played, Kind::PlayOneShot, "murkosh_water", 1}}));
}

TEST_F(AudioTiming, AMuffledLineLowersSoundAndMusicForItsLength) {
    Mark();
    int64_t start = Frame();
    System().PlayVoice(VoiceKey::hello_murkosh, true);
    int frames = FramesOf("hello_murkosh");
    // One frame short of the clip's length the muffling must still hold; the single Step further
    // down is the one that lifts it.
    Step(frames - 1);
    EXPECT_FLOAT_EQ(MixerValue("SoundVolume"), -10);
    EXPECT_FLOAT_EQ(MixerValue("VoiceVolume"), 0);
    Step();
    // The exact list also shows that the mixer is written just at the two ends of the muffling and
    // that VoiceVolume is left alone.
    EXPECT_EQ(MixerWritesSince(), (std::vector<MixerParameterWrite>{
                                      Write(start, "SoundVolume", -10),
                                      Write(start, "MusicVolume", -10),
                                      Write(start + frames, "SoundVolume", 0),
                                      Write(start + frames, "MusicVolume", 0),
                                  }));
}

// A second voice play one second into a muffled line ends the muffling at once; muffling again starts anew.
TEST_F(AudioTiming, ALaterVoicePlayEndsAPendingMufflingAtOnce) {
    struct Row {
        const char* name;
        bool muffleAgain;
    };
    // Both rows start from a rebuilt scene, so neither the mixer values nor a pending muffling of
    // the first row can reach the second.
    for (const Row row : {Row{"support line", false}, Row{"muffled line", true}}) {
        SCOPED_TRACE(row.name);
        Rebuild();
        Step();
        Mark();
        System().PlayVoice(VoiceKey::murkosh_foam_tutor, true);
        // 50 frames are one second, which is why the expected first writes stand at second - 50.
        Step(50);
        int64_t second = Frame();
        if (row.muffleAgain) {
            System().PlayVoice(VoiceKey::murkosh_brush_tutorial, true);
        } else {
            System().PlaySupportVoice();
        }
        Step(FramesOf("murkosh_brush_tutorial") + 20);
        // The lifting belongs to the frame of the second call, not to the end of the first line.
        std::vector<MixerParameterWrite> want = {Write(second - 50, "SoundVolume", -10),
                                                 Write(second - 50, "MusicVolume", -10),
                                                 Write(second, "SoundVolume", 0), Write(second, "MusicVolume", 0)};
        if (row.muffleAgain) {
            // The new muffling is counted from the call, although the line itself may first have
            // to wait for a fade. In the shared frame the two writes of 0 come before the two of
            // -10; the reverse order would leave sound and music at full level.
            int64_t end = second + FramesOf("murkosh_brush_tutorial");
            want.insert(want.end(), {Write(second, "SoundVolume", -10), Write(second, "MusicVolume", -10),
                                     Write(end, "SoundVolume", 0), Write(end, "MusicVolume", 0)});
        }
        EXPECT_EQ(MixerWritesSince(), want);
    }
}

TEST_F(AudioTiming, DelayedLinesPlayAfterTheirDelay) {
    // The queued 1 selects the second key of the random list, murkosh_bystro.
    services.ScriptRandom().QueueInt(1);
    Mark();
    int64_t start = Frame();
    System().PlayVoiceDelay(VoiceKey::murkosh_lapy, 1.0f);
    System().PlayRandomVoiceDelay({VoiceKey::murkosh_foam, VoiceKey::murkosh_bystro}, 2.0f, true);
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);  // drawn at the call
    // A delay of 1.0 s runs out in the 50th frame and one of 2.0 s in the 100th. Both count from
    // their own call, not one after the other.
    Step(50);
    EXPECT_EQ(OpsAt(AudioSourceType::Voice, start + 50).back().clip, "murkosh_lapy");
    Step(50);
    // The random line cuts the sounding one without a fade and muffles.
    auto ops = OpsAt(AudioSourceType::Voice, start + 100);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, Kind::Stop);
    EXPECT_EQ(ops[3].clip, "murkosh_bystro");
    // Two starts of four operations each make 8. A fade between the lines would add its volume
    // writes to that count.
    EXPECT_EQ(Since(AudioSourceType::Voice).size(), 8u);
    EXPECT_FLOAT_EQ(MixerValue("MusicVolume"), -10);
}

TEST_F(AudioTiming, StoppingTheVoiceSourceDropsTheLinesStillWaiting) {
    // The random list below holds one key, so 0 is its one valid index.
    services.ScriptRandom().QueueInt(0);
    System().PlayVoice(VoiceKey::murkosh_foam);
    Step(5);
    System().PlayVoice(VoiceKey::murkosh_water);  // waits for the fade
    System().PlayVoiceDelay(VoiceKey::murkosh_lapy, 0.5f);
    System().PlayRandomVoiceDelay({VoiceKey::murkosh_bystro}, 0.5f);
    Step(5);
    // At this point three lines wait: one for the fade, which needs 15 frames, and two for their
    // 0.5 s, which is 25 frames. Five frames have passed, so none has started before the mark.
    Mark();
    System().Voices()->StopSourse();
    EXPECT_FALSE(Source(AudioSourceType::Voice).IsPlaying());
    // 60 frames reach well past the moments at which the three lines would have started.
    Step(60);
    EXPECT_TRUE(StartedSince(AudioSourceType::Voice).empty());
    // The next line starts within its own call and at volume 1, which shows that the broken-off
    // fade left neither a wait nor a lowered volume behind.
    System().PlayVoice(VoiceKey::murkosh_polish);
    EXPECT_EQ(StartedSince(AudioSourceType::Voice), (std::vector<std::string>{"murkosh_polish"}));
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Voice).Volume(), 1);
}

// A voice stop drops a muffled line still waiting for its fade, and with it the muffling; a muffled line that has
// started speaking keeps sound and music lowered for its length, cut or not.
TEST_F(AudioTiming, AMuffledLineDroppedBeforeItSpeaksLiftsItsMuffling) {
    struct Row {
        const char* name;
        int framesBeforeStop;
        bool lifted;
    };
    // The fade takes 15 frames, so a stop after 5 finds the muffled line still waiting and a stop
    // after 20 finds it speaking.
    for (const Row row : {Row{"waiting for its fade", 5, true}, Row{"speaking", 20, false}}) {
        SCOPED_TRACE(row.name);
        Rebuild();
        Step();
        System().PlayVoice(VoiceKey::murkosh_foam);
        Step(5);
        Mark();
        int64_t muffled = Frame();
        System().PlayVoice(VoiceKey::murkosh_foam_tutor, true);
        Step(row.framesBeforeStop);
        int64_t stopped = Frame();
        System().Voices()->StopSourse();
        Step(FramesOf("murkosh_foam_tutor") + 5);
        std::vector<MixerParameterWrite> want = {Write(muffled, "SoundVolume", -10),
                                                 Write(muffled, "MusicVolume", -10)};
        // A dropped line lifts the muffling in the frame of the stop. A line that spoke lifts it
        // one clip length after the call, so the 15 frames of fading count towards that length.
        int64_t lifted = row.lifted ? stopped : muffled + FramesOf("murkosh_foam_tutor");
        want.insert(want.end(), {Write(lifted, "SoundVolume", 0), Write(lifted, "MusicVolume", 0)});
        EXPECT_EQ(MixerWritesSince(), want);
        EXPECT_EQ(StartedSince(AudioSourceType::Voice),
                  row.lifted ? std::vector<std::string>{} : std::vector<std::string>{"murkosh_foam_tutor"});
    }
}

TEST_F(AudioTiming, TheLoopFadeLowersTheVolumeLinearlyThenStopsTheLoop) {
    System().PlaySoundLoop(AudioKey::soap_Wash, 0.5f);
    Mark();
    int64_t start = Frame();
    System().SmoothlyFadeLoop(0.5f);
    Step(30);
    std::vector<AudioOperation> ops = Since(AudioSourceType::Loop);
    // A fade of 0.5 s spans 25 frames: 25 volume writes and the closing stop.
    ASSERT_EQ(ops.size(), 26u);
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(ops[k].frame, start + k);
        EXPECT_EQ(ops[k].kind, Kind::Volume);
        // The first write, in the frame of the call, still has the full 0.5; for k = 10 the value
        // is 0.5 * (1 - 0.4) = 0.3. The last write is 0.02, and the stop follows without a write
        // of 0.
        EXPECT_NEAR(ops[k].value, 0.5f * (1 - k / 25.0f), 1e-5) << k;
    }
    EXPECT_EQ(ops[25], (AudioOperation{start + 25, Kind::Stop, "", 0}));
    EXPECT_FALSE(Source(AudioSourceType::Loop).IsPlaying());
}

TEST_F(AudioTiming, ANewLoopPlayEndsARunningFade) {
    System().PlaySoundLoop(AudioKey::soap_Wash, 0.5f);
    System().SmoothlyFadeLoop(0.5f);
    Step(10);
    // Ten of the fade's 25 frames have run. Since Mark follows this play, a later write or stop by
    // the old fade would show up in the list that must stay empty.
    System().PlaySoundLoop(AudioKey::air_generator_Wash, 0.7f);
    Mark();
    Step(60);
    EXPECT_TRUE(Since(AudioSourceType::Loop).empty());
    EXPECT_TRUE(Source(AudioSourceType::Loop).IsPlaying());
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0.7f);
}

TEST_F(AudioTiming, AClipSequencePlaysEachClipOnceAfterThePrevious) {
    Mark();
    int64_t start = Frame();
    System().PlayClipsList({AudioKey::Microb_1, AudioKey::Microb_2, AudioKey::Microb_3}, 0, 0.4f);
    Step(FramesOf("Microb_1") + FramesOf("Microb_2") + 5);
    std::vector<std::pair<int64_t, std::string>> started;
    for (const AudioOperation& op : Since(AudioSourceType::Loop)) {
        if (op.kind == Kind::PlayOneShot) started.emplace_back(op.frame, op.clip);
    }
    // Even with a pause of 0 the first clip starts one frame after the call, hence the + 1. From
    // there each start lies one clip length after the previous start.
    int64_t second = start + 1 + FramesOf("Microb_1");
    EXPECT_EQ(started,
              (std::vector<std::pair<int64_t, std::string>>{
                  {start + 1, "Microb_1"}, {second, "Microb_2"}, {second + FramesOf("Microb_2"), "Microb_3"}}));
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0.4f);
}

// An explicit stop of the loop source ends a pending sequence, whoever stops it.
TEST_F(AudioTiming, StoppingTheLoopSourceEndsAPendingSequence) {
    struct Row {
        const char* name;
        void (*stop)(AudioSystemProvider&);
    };
    // The first two rows stop the source at once; the third does so when its fade of 0.1 s, five
    // frames, runs out. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    const Row rows[] = {
        {"StopLoopingEffect", [](AudioSystemProvider& s) { s.StopLoopingEffect(); }},
        {"Loop.StopSourse", [](AudioSystemProvider& s) { s.Loop()->StopSourse(); }},
        {"end of a loop fade", [](AudioSystemProvider& s) { s.SmoothlyFadeLoop(0.1f); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rebuild();
        Step();
        Mark();
        System().PlayClipsList({AudioKey::Microb_1, AudioKey::Microb_2}, 0.5f);
        // The pause of 0.5 s takes 25 frames and the sequence starts one frame later, so the first
        // clip plays in frame 26.
        Step(26);
        ASSERT_EQ(StartedSince(AudioSourceType::Loop), (std::vector<std::string>{"Microb_1"}));
        row.stop(System());
        // Steps ten frames past the point at which Microb_2 would have followed.
        Step(FramesOf("Microb_1") + 10);
        EXPECT_EQ(StartedSince(AudioSourceType::Loop), (std::vector<std::string>{"Microb_1"}));
        EXPECT_FALSE(Source(AudioSourceType::Loop).IsPlaying());
    }
}

TEST_F(AudioTiming, LoopVolumeIsSetAtTheCallEvenWhenNothingPlaysYet) {
    // A list of one clip is reported in the log, yet the volume is still applied to the source.
    System().PlayClipsList({AudioKey::rolling}, 0, 0.3f);
    EXPECT_TRUE(log.Contains("There are fewer than two clips in a track"));
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0.3f);
    Mark();
    System().PlaySoundAfterPause(AudioKey::hose_down, 0.5f, 0.6f);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0.6f);
    // The pause of 0.5 s is 25 frames: after 24 nothing has started, and the next frame starts the
    // clip.
    Step(24);
    EXPECT_TRUE(StartedSince(AudioSourceType::Loop).empty());
    Step();
    EXPECT_EQ(StartedSince(AudioSourceType::Loop), (std::vector<std::string>{"hose_down"}));
}

TEST_F(AudioTiming, TheMusicFadeMovesTheMusicVolumeFromZeroEachFrame) {
    Mark();
    int64_t start = Frame();
    System().SmoothlyChangeTheMusicVolume(-20, 0.2f);
    Step(15);
    std::vector<MixerParameterWrite> writes = MixerWritesSince();
    // The bounds protect the loop below, which reads ten writes by index.
    ASSERT_GE(writes.size(), 10u);
    ASSERT_LE(writes.size(), 11u);  // the frame times add up to a hair under or over 0.2 s
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(writes[k].frame, start + static_cast<int64_t>(k));
        EXPECT_EQ(writes[k].name, "MusicVolume");
        // -20 dB over ten frames is -2 dB a frame, starting with 0 in the frame of the call; the
        // write for k = 3 is -6.
        EXPECT_NEAR(writes[k].decibels, -2.0f * static_cast<float>(k), 1e-4) << k;
    }
}

}  // namespace
