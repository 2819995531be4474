/*
 * Runs the audio system in a built scene, from its start report to its sound calls. The first
 * tests cover what start logs, rejects or tolerates in the scene data; the next ones cover the
 * switches stored in PlayerPrefs, the engine sounds and the voice queues. Most of them mark the
 * logs, call the system and compare the clips started since. Random choices are fixed by queueing
 * draws in the scripted random service, in the order in which the calls use them up. Voice lines
 * that cut one another need frames to pass, since a cut line fades first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Services/ScriptedRandom.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceRules.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"

using namespace engine;
using namespace game;

namespace {

using AudioSystem = AudioScene;

// Drops warnings and keeps the other levels in log order, so the start report can be compared as a
// whole.
std::vector<std::string> GameLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) {
        if (line.level != LogLevel::Warning) lines.push_back(line.text);
    }
    return lines;
}

TEST_F(AudioSystem, StartReportsEverySourceThenPlaysTheMenuMusic) {
    Build();
    // The sources are reported in the order of _componentSourceList. Tests below rely on it when
    // they pick a source by index: 0 is Voice and 4 is CarEngine.
    EXPECT_EQ(GameLines(log), (std::vector<std::string>{
                                  "Initialize AudioSystem ",
                                  "==============================",
                                  "Source Voice is ready ",
                                  "==============================",
                                  "Source Effects is ready ",
                                  "==============================",
                                  "Source Music is ready ",
                                  "==============================",
                                  "Source Loop is ready ",
                                  "==============================",
                                  "Source CarEngine is ready ",
                                  "<color=silver>==============================</color>",
                                  "<color=lime>System all ready</color>",
                              }));
    AudioSource& music = Source(AudioSourceType::Music);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    EXPECT_FLOAT_EQ(music.Volume(), 0.2f);
    EXPECT_EQ(music.Clip()->Name(), "MainMenuMusic");
    // The builder's own scene passes the rules, so the problems listed in later tests come from
    // what those tests change.
    EXPECT_TRUE(CheckAudioSources(System()).empty());
}

// Unlisted clips would play as 1 s placeholders and time the muffling and the queues wrongly.
TEST_F(AudioSystem, EveryKeyHasAListedClipOfAPlausibleLength) {
    // No scene is built; the clip library with its asset root is enough.
    AudioClipLibrary& clips = Audio::Of(Engine()).Clips();
    for (AudioKey key : EnumValues<AudioKey>()) {
        auto length = clips.ListedLength(EnumName(key));
        // Stops the test on a missing entry, because the optional is dereferenced next.
        ASSERT_TRUE(length) << EnumName(key);
        EXPECT_GT(*length, 0) << EnumName(key);
    }
    for (VoiceKey key : EnumValues<VoiceKey>()) {
        auto length = clips.ListedLength(EnumName(key));
        ASSERT_TRUE(length) << EnumName(key);
        // The lower bound also rules out a 1 s placeholder length.
        EXPECT_GE(*length, 1.5f) << EnumName(key);
        EXPECT_LE(*length, 4.0f) << EnumName(key);
    }
    EXPECT_TRUE(clips.ListedLength(EnumName(AudioMusicType::MainMenuMusic)));
    // Count and last value are checked together: 106 keys ending at 105 and 110 ending at 109.
    // Adding, removing or renumbering keys shows up here.
    EXPECT_EQ(EnumValues<AudioKey>().size(), 106u);
    EXPECT_EQ(EnumValues<VoiceKey>().size(), 110u);
    EXPECT_EQ(static_cast<int>(AudioKey::gas_pump), 105);
    EXPECT_EQ(static_cast<int>(VoiceKey::murkosh_pump_tutor), 109);
}

TEST_F(AudioSystem, BrokenSceneDataFailsTheStartWithTheRootsReport) {
    struct Row {
        const char* name;
        Tweak tweak;
        const char* error;
    };
    // Makes a tweak that removes the sources of one type. The inner lambda copies the type because
    // it runs later, when the scene loads and this call has long returned.
    auto dropSource = [](AudioSourceType type) {
        return [type](AudioSystemProvider& s) {
            std::erase_if(s._componentSourceList, [&](const auto& ref) { return ref->Type() == type; });
        };
    };
    // The first row turns source 1 into a second Voice, so adding it to the lookup by type fails.
    // The second leaves a type that start needs without a source. The third appends a copy of the
    // first voice row, whose key is hello_murkosh.
    const std::vector<Row> rows = {
        {"two voice sources", [](AudioSystemProvider& s) { s._componentSourceList[1]->_type = AudioSourceType::Voice; },
         "An item with the same key has already been added. Key: Voice"},
        {"no loop source", dropSource(AudioSourceType::Loop),
         "The given key 'Loop' was not present in the dictionary."},
        {"a voice line listed twice",
         [](AudioSystemProvider& s) { s.SoundList->_voice.push_back(s.SoundList->_voice.front()); },
         "An item with the same key has already been added. Key: hello_murkosh"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that a report of the row before cannot satisfy the checks.
        log.Clear();
        // Each row starts on a new engine. The exception leaves through Rebuild, so the checks use
        // the log and not the system.
        EXPECT_THROW(Rebuild(row.tweak), std::exception);
        EXPECT_TRUE(log.Contains(std::string("<color=red>System initialize error. ") + row.error + "</color>"));
        EXPECT_FALSE(log.Contains("System all ready"));
    }
}

TEST_F(AudioSystem, WithoutSourcesItLogsAndStaysSilent) {
    // An empty list is tolerated, unlike a list that lacks one needed type: start logs a message
    // and the root still reports ready.
    Build([](AudioSystemProvider& s) { s._componentSourceList.clear(); });
    EXPECT_EQ(log.Count("No Audio Source Component, please add component"), 1);
    EXPECT_TRUE(log.Contains("System all ready"));
    EXPECT_EQ(System().Voices(), nullptr);
    // The switch states are not stored either, whereas a normal start writes them even when they
    // were absent.
    EXPECT_FALSE(PlayerPrefs::HasKey(AudioSystemProvider::SoundStateKey));
    // These calls need a voice or engine source. They must return without one, and the request to
    // muffle must not reach the mixer.
    System().PlayVoice(VoiceKey::hello_murkosh, true);
    System().PlaySupportVoice();
    System().GoesPlay();
    Step(2);
    EXPECT_TRUE(Audio::Of(Engine()).Headless()->MixerWrites().empty());
    auto problems = CheckAudioSources(System());
    // One problem for each of the five types the rules ask for; MusicFade is not among them.
    EXPECT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems.front(), "GameScene/AudioSystem: _componentSourceList: no source of type Voice");
}

TEST_F(AudioSystem, SceneRulesNameEveryBrokenSource) {
    Build();
    // The list is changed after Build because start would throw on these values, while the rules
    // can be run on a system that is already up.
    System()._componentSourceList[4]->_type = AudioSourceType::MusicFade;  // CarEngine becomes MusicFade
    // Index 0 is the Voice source, so the list now holds it twice.
    System()._componentSourceList.push_back(System()._componentSourceList[0]);
    // Retyping source 4 is reported as a missing CarEngine; the MusicFade it became is not a
    // problem of its own.
    EXPECT_EQ(CheckAudioSources(System()),
              (std::vector<std::string>{
                  "GameScene/AudioSystem: _componentSourceList: two sources of type Voice",
                  "GameScene/AudioSystem: _componentSourceList: no source of type CarEngine",
              }));
}

TEST_F(AudioSystem, AMusicFadeSourceIsReportedButNotWrapped) {
    // The extra component gets its type and source inside the tweak, before the system reads the
    // list.
    Build([](AudioSystemProvider& s) {
        auto& extra = s.GetEngine().CreateGameObject("Fade", &s.GetTransform());
        auto& component = extra.AddComponent<AudioSourceComponent>();
        component._type = AudioSourceType::MusicFade;
        component._source = &extra.AddComponent<AudioSource>();
        s._componentSourceList.emplace_back(&component);
    });
    // A type outside the five needed ones gets its line in the report and does not make start
    // fail.
    EXPECT_TRUE(log.Contains("Source MusicFade is ready "));
    EXPECT_TRUE(log.Contains("System all ready"));
}

// The stored switch states as the system finds them at start.
TEST_F(AudioSystem, SwitchesRestoreFromTheirStoredValues) {
    struct Row {
        const char* name;
        std::optional<int> stored;
        bool on;
    };
    // Absent counts as on. Of the stored values 1 means on, and both 0 and 2 mean off.
    const Row rows[] = {{"absent", std::nullopt, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rebuild keeps the preferences, so the values of the row before have to be removed here.
        PlayerPrefs::DeleteAll();
        if (row.stored) {
            PlayerPrefs::SetInt(AudioSystemProvider::SoundStateKey, *row.stored);
            PlayerPrefs::SetInt(AudioSystemProvider::MusicStateKey, *row.stored);
        }
        Rebuild();
        EXPECT_EQ(System().SoundState(), row.on);
        EXPECT_EQ(System().MusicState(), row.on);
        // Start writes the state back as 1 or 0: an absent value becomes 1 and a stored 2 becomes
        // 0. The default of -1 would reveal a key that was not written.
        EXPECT_EQ(PlayerPrefs::GetInt(AudioSystemProvider::SoundStateKey, -1), row.on ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(AudioSystemProvider::MusicStateKey, -1), row.on ? 1 : 0);
        for (auto type : {AudioSourceType::Voice, AudioSourceType::Effects, AudioSourceType::Loop,
                          AudioSourceType::CarEngine, AudioSourceType::Music}) {
            EXPECT_EQ(Source(type).Mute(), !row.on) << EnumName(type);
        }
        EXPECT_EQ(TimerPlayer()._voiceSource->Mute(), !row.on);
        // The overlays show the off state, so they are active when the switch is off.
        EXPECT_EQ(SoundOff().ActiveSelf(), !row.on);
        EXPECT_EQ(MusicOff().ActiveSelf(), !row.on);
        EXPECT_TRUE(Source(AudioSourceType::Music).IsPlaying());  // muted music still runs
    }
}

TEST_F(AudioSystem, SoundButtonMutesTheGameAndTheTimerButNotTheMusic) {
    Build();
    // A loop is sounding before the click, to show that the button mutes the source and does not
    // stop it.
    System().PlaySoundLoop(AudioKey::soap_Wash);
    System().SoundButtonClick();
    EXPECT_FALSE(System().SoundState());
    EXPECT_EQ(PlayerPrefs::GetInt(AudioSystemProvider::SoundStateKey), 0);
    EXPECT_TRUE(SoundOff().ActiveSelf());
    EXPECT_FALSE(MusicOff().ActiveSelf());
    EXPECT_TRUE(Source(AudioSourceType::Loop).Mute());
    EXPECT_TRUE(Source(AudioSourceType::Loop).IsPlaying());
    EXPECT_FALSE(Source(AudioSourceType::Music).Mute());
    for (const auto& ref : {TimerPlayer()._soundSource, TimerPlayer()._actionSource, TimerPlayer()._voiceSource}) {
        EXPECT_TRUE(ref->Mute());
    }
    // The button mutes the timer's sources and leaves the timer's own enabled state on.
    EXPECT_TRUE(TimerPlayer().EnabledSound());

    // A silent voice line still plays and still muffles.
    System().PlayVoice(VoiceKey::murkosh_foam_tutor, true);
    EXPECT_TRUE(Source(AudioSourceType::Voice).IsPlaying());
    // Muffling lowers the SoundVolume mixer parameter to -10 and does not depend on whether the
    // voice source is muted.
    EXPECT_FLOAT_EQ(MixerValue("SoundVolume"), -10);

    // The second click undoes the first: the state is stored as 1, the voice is unmuted and the
    // overlay is hidden.
    System().SoundButtonClick();
    EXPECT_TRUE(System().SoundState());
    EXPECT_EQ(PlayerPrefs::GetInt(AudioSystemProvider::SoundStateKey), 1);
    EXPECT_FALSE(Source(AudioSourceType::Voice).Mute());
    EXPECT_FALSE(SoundOff().ActiveSelf());

    // The music switch has its own key and overlay, and leaves the effects unmuted.
    System().MusicButtonClick();
    EXPECT_EQ(PlayerPrefs::GetInt(AudioSystemProvider::MusicStateKey), 0);
    EXPECT_TRUE(Source(AudioSourceType::Music).Mute());
    EXPECT_FALSE(Source(AudioSourceType::Effects).Mute());
    EXPECT_TRUE(MusicOff().ActiveSelf());
}

// What each car type drives, stops, starts, idles and reverses with, on the car-engine source at 0.15.
TEST_F(AudioSystem, EngineSoundsFollowTheCarType) {
    using enum AudioKey;
    struct Row {
        EntitySelectType type;
        AudioKey goes, stop, start, idle, back;
    };
    const Row rows[] = {
        {EntitySelectType::PassengerCar, idle_taxi_Engine, SUV_Engine_Stop_2_Arrival, Car_Engine_Start_2_Depart,
         idle_taxi_Depart, Car_Engine_REV_1_Depart},
        {EntitySelectType::Minivan, idle_bus_Arrival, Car_Engine_Stop_Arrival, start_bus_Depart, idle_bus_Depart,
         Car_Engine_REV_4_Depart},
        {EntitySelectType::MonsterTruck, MonsterTruck_idle_Arrival, Car_Engine_Stop_9_Arrival,
         MonsterTruck_startup_Depart, MonsterTruck_idle_Depart, Car_Engine_REV_5_Depart},
        {EntitySelectType::Truck, Truck_Engine_Loop_3_Arrival, SUV_Engine_Stop_1_Arrival, Truck_Engine_Start_4_Depart,
         Truck_Engine_Loop_3_Depart, Car_Engine_REV_4_Depart},
        {EntitySelectType::SportCar, ATV_Engine_Loop_3_Arrival, SUV_Engine_Stop_3_Arrival, Car_Engine_Start_9_Depart,
         ATV_Engine_Loop_3_Depart, Car_Engine_REV_9_Depart},
        // No car type: the previous car's sounds stay.
        {EntitySelectType::None, ATV_Engine_Loop_3_Arrival, SUV_Engine_Stop_3_Arrival, Car_Engine_Start_9_Depart,
         ATV_Engine_Loop_3_Depart, Car_Engine_REV_9_Depart},
    };
    // One scene serves all the rows, and their order matters: the None row expects the sounds that
    // the SportCar row before it has set.
    Build();
    AudioSource& engineSource = Source(AudioSourceType::CarEngine);
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        System().SetEntity(row.type);
        // Marked for each car, so the list of started clips begins anew.
        Mark();
        System().GoesPlay();
        // Loop flag and volume are read right after GoesPlay, because the calls that follow clear
        // the flag.
        EXPECT_TRUE(engineSource.Loop());
        EXPECT_FLOAT_EQ(engineSource.Volume(), 0.15f);
        // No frames run between these calls. Each sound cuts the one before, but the log keeps
        // every start, so the whole sequence can be compared.
        System().StopMotorPlay();
        System().StartMotorPlay();
        System().IdlePlay();
        System().GoesBackPlay();
        System().WheelDeflatedPlay();
        EXPECT_EQ(StartedSince(AudioSourceType::CarEngine),
                  (std::vector<std::string>{EnumName(row.goes), EnumName(row.stop), EnumName(row.start),
                                            EnumName(row.idle), EnumName(row.back), "Wheel_daungrade_Arrival"}));
        EXPECT_FALSE(engineSource.Loop());  // the one-shots clear the loop flag
    }
}

TEST_F(AudioSystem, EngineStartAndIdleRunOnTheLoopSource) {
    Build();
    System().SetEntity(EntitySelectType::Minivan);
    // Occupies the loop source, so that the engine start has something to cut.
    System().PlaySoundLoop(AudioKey::rolling);
    Mark();
    System().StartMotorAndIdlePlay();
    Step();
    // After one frame the start sound alone has begun; the idle sound waits for it to end.
    EXPECT_EQ(StartedSince(AudioSourceType::Loop), (std::vector<std::string>{"start_bus_Depart"}));
    EXPECT_EQ(Source(AudioSourceType::Loop).Clip()->Name(), "start_bus_Depart");  // the rolling loop was cut
    // Together with the frame above this is one frame more than the start clip lasts, enough for
    // the idle sound to follow.
    Step(FramesOf("start_bus_Depart"));
    EXPECT_EQ(StartedSince(AudioSourceType::Loop), (std::vector<std::string>{"start_bus_Depart", "idle_bus_Depart"}));
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0.15f);
    // The log is empty, so this path does not touch even the volume of the car-engine source.
    EXPECT_TRUE(Since(AudioSourceType::CarEngine).empty());
}

// Each queue hands out one of its first three lines and moves it to the end.
TEST_F(AudioSystem, VoiceQueuesRotateWithTheDraws) {
    using enum VoiceKey;
    struct Row {
        const char* name;
        // The four queue methods share this signature, so one loop can call them through a member
        // pointer.
        void (AudioSystemProvider::*play)(float);
        std::vector<int> draws;
        std::vector<VoiceKey> lines;
    };
    // A draw is a zero-based index into the front of the queue. The win row shows the rotation
    // with four lines A B C D: draw 2 takes C and leaves A B D C, draw 2 takes D and leaves A B C
    // D, draw 2 takes C again, and draw 0 takes A. That is why murkosh_mur_molodets appears twice.
    const std::vector<Row> rows = {
        {"support",
         &AudioSystemProvider::PlaySupportVoice,
         {0, 2, 2, 1},
         {murkosh_otlichno, murkosh_zamurchatelno, murkosh_pravilno, murkosh_prodoljai}},
        {"error",
         &AudioSystemProvider::PlayErrorVoice,
         {1, 1, 1},
         {murkosh_chtoto_ne_tak, murkosh_eshche_raz, murkosh_poprobuem_eshche_raz}},
        {"success",
         &AudioSystemProvider::PlaySuccessVoice,
         {2, 0},
         {murkosh_otlichno_poluchaetsya, murkosh_zamurchatelnaya_rabota}},
        {"win",
         &AudioSystemProvider::PlayWinVoice,
         {2, 2, 2, 0},
         {murkosh_mur_molodets, murkosh_ty_molodets, murkosh_mur_molodets, murkosh_zamurchatelnaya_rabota}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new system puts the queues back in their starting order; the expected lines hold for
        // that order alone.
        Rebuild();
        auto& random = services.ScriptRandom();
        // Queued one per call, in the order in which the calls below take them.
        for (int draw : row.draws) random.QueueInt(draw);
        Mark();
        for (size_t i = 0; i < row.draws.size(); ++i) {
            (System().*row.play)(1);
            Step(20);  // past the fade of a cut line
        }
        std::vector<std::string> want;
        for (VoiceKey line : row.lines) want.push_back(EnumName(line));
        EXPECT_EQ(StartedSince(AudioSourceType::Voice), want);
    }
}

TEST_F(AudioSystem, QueuesNeverRepeatALineTooSoon) {
    Build();
    // Lines asked for within one fade all play when their fades end, in call order.
    for (int i = 0; i < 40; ++i) System().PlayWinVoice();
    // The support lines are asked for in the same frame as the win lines, so they fill entries 40
    // to 79 of the log.
    for (int i = 0; i < 40; ++i) System().PlaySupportVoice();
    Step(20);
    // Nothing was marked, so this is the whole log of the voice source since start.
    std::vector<std::string> lines = StartedSince(AudioSourceType::Voice);
    ASSERT_EQ(lines.size(), 80u);
    // A line moved to the end of the four-line win queue is back among the first three after one
    // more draw, so it may return at the second call. Just neighbours are compared.
    for (size_t i = 1; i < 40; ++i) EXPECT_NE(lines[i], lines[i - 1]) << i;
    for (size_t i = 40; i < 80; ++i) {
        // Each support line is compared with the three after it; the min ends the window at the
        // last entry. For i = 78 only j = 79 is left.
        for (size_t j = i + 1; j < std::min<size_t>(i + 4, 80); ++j) EXPECT_NE(lines[i], lines[j]) << i;
    }
}

TEST_F(AudioSystem, SuccessReturnGivesTheLengthOfTheLinePlayed) {
    Build();
    // Index 1 takes the second line of the success queue.
    services.ScriptRandom().QueueInt(1);
    Mark();
    EXPECT_FLOAT_EQ(System().PlaySuccessVoiceReturn(), Clip("murkosh_prosto_mur")->Length());
    // No frame was run: on a silent voice source the line starts within the call.
    EXPECT_EQ(StartedSince(AudioSourceType::Voice), (std::vector<std::string>{"murkosh_prosto_mur"}));
}

TEST_F(AudioSystem, EffectsPlayOnceOnTheEffectsSource) {
    Build();
    // The float serves the random pitch of the first effect, and the integer picks the second of
    // the two Microb clips.
    services.ScriptRandom().QueueFloat(1.05f).QueueInt(1);
    Mark();
    System().PlaySoundEffect(AudioKey::Click20_Engine, 0.3f, true);
    System().PlayUIClick();
    System().PlayRandomEffect({AudioKey::Microb_1, AudioKey::Microb_2});
    EXPECT_EQ(StartedSince(AudioSourceType::Effects),
              (std::vector<std::string>{"Click20_Engine", "Popsound6_MainMenu", "Microb_2"}));
    const auto ops = Since(AudioSourceType::Effects);
    // The pitch is set before the effect's other operations. Frame() still matches because no
    // frame has run since the call.
    EXPECT_EQ(ops[0], (AudioOperation{Frame(), Kind::Pitch, "", 1.05f}));
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Effects).Pitch(), 1.05f);  // not restored
    // The 0.3 of the first effect is gone: each play sets the volume of the shared source anew,
    // whereas the pitch stays until another random draw.
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Effects).Volume(), 0.5f);
    System().PlaySoundEffect(AudioKey::Click20_Engine);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Effects).Pitch(), 1.05f);  // no draw without random pitch
    // After a stop with true the source holds no clip of its own.
    System().StopSoundEffect(true);
    EXPECT_FALSE(Source(AudioSourceType::Effects).IsPlaying());
    EXPECT_EQ(Source(AudioSourceType::Effects).Clip(), nullptr);
}

}  // namespace
