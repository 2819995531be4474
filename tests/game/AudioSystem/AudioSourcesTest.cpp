/*
 * Checks the providers that wrap the audio sources, and the lists that map keys to clips, against
 * the operations the headless backend logs. Two kinds of gap in the scene data are kept apart: a
 * key whose row has no clip plays no new sound and is logged, while a key without a row throws.
 * Several tests depend on the order inside a play call, where the source is stopped and its volume
 * and loop flag are set before the clip is looked up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IMusicSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/VoiceSourceProvider.h"

using namespace engine;
using namespace game;

namespace {

using AudioSources = AudioScene;

// Scene values with holes: entries without a clip, and keys without an entry.
void EmptyEntries(AudioSystemProvider& system) {
    // Meant as a tweak for Build, so the rows change before the system is initialised. Metal_5,
    // murkosh_ura and the whole music list keep their rows but lose their clips.
    for (AudioModel& row : system.SoundList->_sounds) {
        if (row.Key == AudioKey::Metal_5) row.Clip = nullptr;
    }
    for (MusicModel& row : system.SoundList->_music) row.Clip = nullptr;
    for (VoiceModel& row : system.SoundList->_voice) {
        if (row.Key == VoiceKey::murkosh_ura) row.Clip = nullptr;
    }
    // hose_down and murkosh_pump lose the row itself, which makes a lookup throw instead of
    // returning null.
    std::erase_if(system.SoundList->_sounds, [](const AudioModel& row) { return row.Key == AudioKey::hose_down; });
    std::erase_if(system.SoundList->_voice, [](const VoiceModel& row) { return row.Key == VoiceKey::murkosh_pump; });
}

TEST_F(AudioSources, APlayOnceCutsTheSourceAndKeepsItsOwnClipAndLoopFlag) {
    Build();
    IAudioSourceProvider& effects = *System().Effects();
    // Gives the source a clip of its own before the mark, so this change stays out of the log
    // compared below.
    effects.SetClip(AudioKey::Metal_5);
    Mark();
    // Operations are stamped with the frame number, and no frame runs between here and the
    // comparison.
    int64_t frame = Frame();
    effects.PlayAudioSource(AudioKey::Click20_Engine, true, 0.3f);
    // The volume goes to the source itself, while the one-shot is logged with 1. The loop flag is
    // set although a one-shot does not repeat.
    EXPECT_EQ(Since(AudioSourceType::Effects),
              (std::vector<AudioOperation>{{frame, Kind::Stop, "", 0},
                                           {frame, Kind::Volume, "", 0.3f},
                                           {frame, Kind::Loop, "", 1},
                                           {frame, Kind::PlayOneShot, "Click20_Engine", 1}}));
    EXPECT_EQ(Source(AudioSourceType::Effects).Clip()->Name(), "Metal_5");
    // One frame more than the clip lasts, so the one-shot has ended by the check.
    Step(FramesOf("Click20_Engine") + 1);
    EXPECT_FALSE(Source(AudioSourceType::Effects).IsPlaying());  // once, whatever the flag

    // The flag stays and loops the own clip at its next play.
    effects.PlayIfSilent(AudioKey::Metal_5, 0.4f);
    // After three lengths of Metal_5 a single play would be over; still sounding means that the
    // flag left by the earlier call loops the own clip.
    Step(FramesOf("Metal_5") * 3);
    EXPECT_TRUE(Source(AudioSourceType::Effects).IsPlaying());
    EXPECT_FLOAT_EQ(effects.GetVolume(), 0.4f);
}

TEST_F(AudioSources, PlayIfSilentLeavesASoundingSourceAlone) {
    Build();
    System().PlaySoundLoop(AudioKey::soap_Wash, 0.5f);
    Mark();
    System().Loop()->PlayIfSilent(AudioKey::rolling, 0.9f);
    // The log is empty, so the refused call changed neither the volume nor the clip.
    EXPECT_TRUE(Since(AudioSourceType::Loop).empty());
    EXPECT_EQ(Source(AudioSourceType::Loop).Clip()->Name(), "soap_Wash");
}

// Volume 0 silences an effect-type source but is ignored by the voice and music sources.
TEST_F(AudioSources, VolumeZeroSilencesOnlyEffectTypeSources) {
    Build();
    System().Effects()->SetVolume(0);
    System().Loop()->SetVolume(0);
    System().CarEngine()->SetVolume(0);
    // Voices first gets 0.7, a value different from 0, so that the ignored 0 on the next line can
    // be told from one that was applied.
    System().Voices()->SetVolume(0.7f);
    System().Voices()->SetVolume(0);
    System().Music()->SetVolume(0);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Effects).Volume(), 0);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Loop).Volume(), 0);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::CarEngine).Volume(), 0);
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Voice).Volume(), 0.7f);
    // 0.2 is the volume the menu music was started with.
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Music).Volume(), 0.2f);

    // The last argument is the volume. 0 does not silence the line: it plays at the 0.7 set
    // before.
    System().PlayVoice(VoiceKey::murkosh_bystro, false, 0);
    EXPECT_TRUE(Source(AudioSourceType::Voice).IsPlaying());
    EXPECT_FLOAT_EQ(Source(AudioSourceType::Voice).Volume(), 0.7f);
}

TEST_F(AudioSources, AnEntryWithoutAClipPlaysNothingAndKeepsTheOldClip) {
    Build(EmptyEntries);
    EXPECT_EQ(log.Count("Clip dont find"), 1);  // the menu music at start
    EXPECT_FALSE(Source(AudioSourceType::Music).IsPlaying());

    IAudioSourceProvider& effects = *System().Effects();
    effects.SetClip(AudioKey::Click20_Engine);
    // The lookup fails after a valid clip was set: the failure is logged and the earlier clip
    // stays.
    effects.SetClip(AudioKey::Metal_5);
    EXPECT_EQ(log.Count("Clip dont find"), 2);
    EXPECT_EQ(Source(AudioSourceType::Effects).Clip()->Name(), "Click20_Engine");
    // The source still starts, because PlayIfSilent plays the own clip and that is still
    // Click20_Engine.
    effects.PlayIfSilent(AudioKey::Metal_5);
    EXPECT_TRUE(Source(AudioSourceType::Effects).IsPlaying());
    Mark();
    // PlayAudioSource, unlike PlayIfSilent, stops the source first. With no clip to play once, the
    // source ends up silent.
    effects.PlayAudioSource(AudioKey::Metal_5, false);
    EXPECT_FALSE(Source(AudioSourceType::Effects).IsPlaying());
    EXPECT_TRUE(StartedSince(AudioSourceType::Effects).empty());

    // A voice line without a clip is not muffled.
    System().PlayVoice(VoiceKey::murkosh_ura, true);
    EXPECT_FALSE(Source(AudioSourceType::Voice).IsPlaying());
    // Counts from the Mark above, so it shows that the request to muffle wrote nothing to the
    // mixer.
    EXPECT_TRUE(MixerWritesSince().empty());
    // The duration is read through the concrete provider, hence the cast from what Voices()
    // returns.
    auto* voices = dynamic_cast<VoiceSourceProvider*>(System().Voices());
    ASSERT_NE(voices, nullptr);
    // A row without a clip lasts 0 s rather than throwing.
    EXPECT_FLOAT_EQ(voices->GetVoiceDuraction(VoiceKey::murkosh_ura), 0);
    EXPECT_FLOAT_EQ(voices->GetVoiceDuraction(VoiceKey::murkosh_bystro), Clip("murkosh_bystro")->Length());
}

TEST_F(AudioSources, AKeyWithoutAnEntryFailsAfterTheSourceWasStoppedAndSet) {
    Build(EmptyEntries);
    // The loop source must be sounding beforehand, or the check that the failed call stopped it
    // would prove nothing.
    System().PlaySoundLoop(AudioKey::soap_Wash);
    try {
        System().Loop()->PlayAudioSource(AudioKey::hose_down, true, 0.2f);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key 'hose_down' was not present in the dictionary.");
    }
    // The lookup throws late: the stop, the volume 0.2 and the loop flag have already been applied
    // and are not rolled back.
    AudioSource& loop = Source(AudioSourceType::Loop);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FLOAT_EQ(loop.Volume(), 0.2f);
    EXPECT_TRUE(loop.Loop());
    EXPECT_THROW(System().Voices()->PlayAudioSource(VoiceKey::murkosh_pump, false), std::out_of_range);
    EXPECT_THROW(System().GetVoiceByName(VoiceKey::murkosh_pump), std::out_of_range);
    // Metal_5 has a row without a clip, so the lookup returns null where a missing row throws.
    EXPECT_EQ(System().GetAudioByName(AudioKey::Metal_5), nullptr);
}

TEST_F(AudioSources, ClipListsStopAtADuplicateKeepingTheRowsBefore) {
    // The list is made on its own, outside the audio system, so that Init can be called by hand
    // and its partial result inspected.
    auto& list = Create("Sounds").AddComponent<SoundList>();
    // The third row repeats the key of the first, so the fourth is not reached.
    list._sounds = {{AudioKey::Microb_1, Clip("Microb_1")},
                    {AudioKey::Microb_2, nullptr},
                    {AudioKey::Microb_1, Clip("Microb_1")},
                    {AudioKey::Microb_3, Clip("Microb_3")}};
    list._voice = {{VoiceKey::murkosh_ura, Clip("murkosh_ura")}};
    try {
        list.Init();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: Microb_1");
    }
    // Microb_1 and Microb_2 went in before the duplicate threw. The voice list is still empty
    // because the exception left Init before its rows were added.
    EXPECT_EQ(list.SoundsClip.size(), 2u);
    EXPECT_EQ(list.SoundsClip.at(AudioKey::Microb_2), nullptr);  // a row without a clip is an entry too
    EXPECT_TRUE(list.VoiceClip.empty());
}

}  // namespace
