/*
 * Checks a source's playing state, its clock and the record of its operations, frame by frame on a
 * headless engine with frames of 0.02 s. Calls on a source take effect through Step, which
 * advances the voices and pushes a snapshot to the recorder. The timing table drives many short
 * scenarios through one loop, and the later tests cover time, pausing, deactivation, logging and
 * the catalog. The last test checks that the recorder's memory stays bounded over a long run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/Core/GameObject.h"

using namespace engine;

namespace {

class AudioSourceTest : public AudioFixture {};

// An action runs after `afterFrames` frames have been stepped (0: before the first frame).
struct Action {
    int afterFrames;
    std::function<void(AudioSourceTest&, AudioSource&)> run;
};

struct TimingCase {
    const char* name;
    std::vector<Action> actions;
    // IsPlaying after each frame, '1' or '0'.
    std::string playing;
};

// The clip is set before Play because assigning a clip stops the source's own playback, as the
// last timing case shows.
void PlayOwn(AudioSourceTest& t, AudioSource& s, const char* clip, bool loop) {
    s.SetClip(t.Audio().Clips().Load(clip));
    s.SetLoop(loop);
    s.Play();
}

TEST_F(AudioSourceTest, IsPlayingFrameByFrameFollowsClipLengthsAndOperations) {
    // The clip name and loop flag are captured by value, since the action runs long after this
    // helper has returned.
    auto own = [](const char* clip, bool loop = false) {
        return [clip, loop](AudioSourceTest& t, AudioSource& s) { PlayOwn(t, s, clip, loop); };
    };
    auto oneShot = [](const char* clip) {
        return [clip](AudioSourceTest& t, AudioSource& s) { s.PlayOneShot(t.Audio().Clips().Load(clip)); };
    };
    auto stop = [](AudioSourceTest&, AudioSource& s) { s.Stop(); };
    // A 0.1 s clip is pushed at position 0 at the end of the frame it starts in and sounds for the next 5 frames.
    std::vector<TimingCase> cases = {
        {"play once ends after its length", {{0, own("test_blip_100ms")}}, "1111100"},
        {"looping own clip goes on", {{0, own("test_blip_100ms", true)}}, "1111111111"},
        {"stop cuts the own clip", {{0, own("test_loop_200ms", true)}, {2, stop}}, "1100000"},
        {"stop cuts one-shots too",
         {{0, own("test_loop_200ms", true)}, {0, oneShot("test_voice_300ms")}, {3, stop}},
         "1110000"},
        {"a one-shot keeps the source playing", {{0, oneShot("test_blip_100ms")}}, "1111100"},
        {"play during a one-shot lets it sound on",
         {{0, oneShot("test_voice_300ms")}, {1, own("test_blip_100ms")}},
         "1111111111111110"},
        {"the later of own clip and one-shot ends it",
         {{0, oneShot("test_blip_100ms")}, {2, own("test_blip_100ms")}},
         "111111100"},
        {"mute keeps it running",
         {{0, own("test_blip_100ms")},
          {1, [](auto&, AudioSource& s) { s.SetMute(true); }},
          {3, [](auto&, AudioSource& s) { s.SetMute(false); }}},
         "1111100"},
        {"pitch 2 ends in half the time",
         {{0,
           [](auto& t, AudioSource& s) {
               // Set before Play, the pitch counts from the first advance: the positions are 0,
               // 0.04, 0.08 and then 0.12, past the 0.1 s end, so three frames report playing.
               s.SetPitch(2);
               PlayOwn(t, s, "test_blip_100ms", false);
           }}},
         "111000"},
        {"pitch 0 holds the position",
         {{0,
           [](auto& t, AudioSource& s) {
               s.SetPitch(0);
               PlayOwn(t, s, "test_blip_100ms", false);
           }}},
         "11111111"},
        {"a new clip stops the own clip",
         {{0, own("test_loop_200ms", true)},
          {2, [](auto& t, AudioSource& s) { s.SetClip(t.Clip("test_blip_100ms")); }}},
         "110000"},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = NewSource(c.name);
        std::string seen;
        for (int frame = 0; frame < static_cast<int>(c.playing.size()); ++frame) {
            // Actions due at this point run before the step and in their listed order, so an
            // action with afterFrames 2 first shows in the third character.
            for (const Action& a : c.actions) {
                if (a.afterFrames == frame) a.run(*this, source);
            }
            Step();
            seen += source.IsPlaying() ? '1' : '0';
        }
        EXPECT_EQ(seen, c.playing);
        // The cases share one engine, so a source that still loops is stopped before the next case
        // starts.
        source.Stop();
    }
}

TEST_F(AudioSourceTest, TimeAdvancesWithUnscaledTimeAndPitchWhileMuted) {
    AudioSource& source = NewSource();
    source.SetMute(true);
    source.SetPitch(0.5f);
    PlayOwn(*this, source, "test_voice_300ms", false);
    // A time scale of zero freezes scaled time only. The clock still reaches 4 x 0.01 = 0.04 s,
    // because audio follows unscaled time.
    Engine().SetTimeScale(0);
    Step(5);  // the first frame pushes position 0, the next four advance 0.02 x 0.5 each
    EXPECT_NEAR(source.Time(), 0.04f, 1e-5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingOwnClipWrapsItsTime) {
    AudioSource& source = NewSource();
    PlayOwn(*this, source, "test_blip_100ms", true);
    Step(8);  // 7 advances of 0.02 s: 0.14 s, one wrap
    EXPECT_NEAR(source.Time(), 0.04f, 1e-5);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsTheSource) {
    AudioSource& a = NewSource("A");
    AudioSource& b = NewSource("B");
    PlayOwn(*this, a, "test_loop_200ms", true);
    PlayOwn(*this, b, "test_loop_200ms", true);
    b.PlayOneShot(Clip("test_voice_300ms"));
    Step();
    a.GetGameObject().SetActive(false);
    // Deactivation stops the source at once, without a step. The destroyed source is checked
    // through the next snapshot, which must hold voices from neither object.
    EXPECT_FALSE(a.IsPlaying());
    Destroy(b.GetGameObject());
    Step();
    EXPECT_TRUE(Recorder().LastSnapshot()->voices.empty());
}

TEST_F(AudioSourceTest, PlayOnAnInactiveSourceWarnsAndDoesNothing) {
    AudioSource& source = NewSource("Sleeper");
    source.SetClip(Clip("test_blip_100ms"));
    source.GetGameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(Clip("test_blip_100ms"));
    EXPECT_FALSE(source.IsPlaying());
    // Play and PlayOneShot each log the warning once.
    EXPECT_EQ(log.Count("on an inactive source: Sleeper"), 2);
}

TEST_F(AudioSourceTest, PauseStopsLogicalTimeAndPausesTheBackend) {
    AudioSource& source = NewSource();
    PlayOwn(*this, source, "test_blip_100ms", false);
    // Three frames bring the position to 0.04 s, as the first one only pushes position 0.
    Step(3);
    Engine().SetPaused(true);
    EXPECT_TRUE(Recorder().Paused());
    // Twenty frames would outlast the 0.1 s clip four times over, so an unchanged time proves that
    // the pause holds it.
    Step(20);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.04f, 1e-5);
    Engine().SetPaused(false);
    EXPECT_FALSE(Recorder().Paused());
    // Playback resumes from 0.04 s and passes 0.06 and 0.08 to reach the end at 0.1 s in the third
    // frame.
    Step(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, RecorderKeepsEveryOperationWithItsFrame) {
    AudioSource& source = NewSource();
    source.SetVolume(0.5f);
    Step(2);
    source.SetClip(Clip("test_loop_200ms"));
    source.SetLoop(true);
    source.Play();
    Step();
    source.PlayOneShot(Clip("test_blip_100ms"), 0.25f);
    source.SetMute(true);
    source.SetPitch(4);
    source.Stop();
    using K = AudioOperationKind;
    // Each entry holds the frame, the kind, the clip name where one applies, and a value. Flags
    // are recorded as 1, and the pitch of 4 appears as 3 because the limited value is what gets
    // recorded.
    std::vector<AudioOperation> expected = {
        {0, K::Volume, "", 0.5f},
        {2, K::Clip, "test_loop_200ms", 0},
        {2, K::Loop, "", 1},
        {2, K::Play, "test_loop_200ms", 0},
        {3, K::PlayOneShot, "test_blip_100ms", 0.25f},
        {3, K::Mute, "", 1},
        {3, K::Pitch, "", 3},
        {3, K::Stop, "", 0},
    };
    EXPECT_EQ(Recorder().Operations(source), expected);
}

TEST_F(AudioSourceTest, ClipsComeFromTheCatalogWithPlaceholdersForTheRest) {
    EXPECT_FLOAT_EQ(Clip("test_voice_300ms")->Length(), 0.3f);
    // Loading a name again returns the same clip object, so the notice about its absent sound file
    // is logged once despite three loads.
    EXPECT_EQ(Clip("test_voice_300ms"), Clip("test_voice_300ms"));
    EXPECT_EQ(log.Count("\"test_voice_300ms\" has no sound file"), 1);
    AudioClipPtr unknown = Clip("no_such_clip");
    // A name outside the catalog still gives a usable clip, one second long and without samples,
    // so callers get a length to time against.
    EXPECT_FLOAT_EQ(unknown->Length(), 1.0f);
    EXPECT_EQ(unknown->Samples(), nullptr);
    EXPECT_TRUE(log.Contains("\"no_such_clip\" is not in audio/clips.json"));
}

}  // namespace

namespace {

// A long headless run records an operation or more per source on every visit, and each visit brings sources of its
// own: the recorder keeps the latest operations of the sources written to most recently, and no more.
TEST_F(AudioSourceTest, TheRecorderKeepsABoundedHistory) {
    using K = HeadlessAudioBackend;
    AudioSource& lasting = NewSource("Music");
    // Consecutive volumes differ, so each call is a real change. The last one, i = 9999, writes
    // 0.99, which the check on the newest entry looks for.
    for (int i = 0; i < 10000; ++i) lasting.SetVolume(static_cast<float>(i % 100) / 100);
    const auto& kept = Recorder().Operations(lasting);
    EXPECT_GE(kept.size(), K::KeptOperations);
    // The list may run over its limit by up to a quarter.
    EXPECT_LE(kept.size(), K::KeptOperations + K::KeptOperations / 4);
    EXPECT_FLOAT_EQ(kept.back().value, 0.99f) << "the latest are the ones kept";

    std::vector<AudioSource*> visits;
    for (size_t i = 0; i < 3 * K::KeptSources; ++i) {
        visits.push_back(&NewSource("Car"));
        visits.back()->SetPitch(2);
        // The lasting source is written to in each round, which keeps it among the most recent
        // while three times the kept number of sources pass by. The first of those, written to
        // once, has to drop out.
        lasting.SetMute(i % 2 == 0);
    }
    EXPECT_FALSE(Recorder().Operations(lasting).empty()) << "written to all along";
    EXPECT_TRUE(Recorder().Operations(*visits.front()).empty()) << "the stalest is forgotten";
    EXPECT_EQ(Recorder().Operations(*visits.back()).size(), 1u);

    // The values run from 0 to -79 and so stay inside the mixer's range. The parameter history has
    // the same upper bound as a source's operations.
    for (int i = 0; i < 10000; ++i) Audio().Mixer().SetFloat("MusicVolume", -static_cast<float>(i % 80));
    EXPECT_LE(Recorder().MixerWrites().size(), K::KeptOperations + K::KeptOperations / 4);
}

}  // namespace
