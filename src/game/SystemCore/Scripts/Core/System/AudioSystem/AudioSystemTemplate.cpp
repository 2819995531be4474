/*
 * Builds the audio system's objects in code: a root with the system and its clip lists, and one
 * child object for each row of a settings table. The clip lists are filled from the audio library
 * by key name, and the finished children are entered in the system's source list. Nothing is
 * played here; the result is the data that AudioSystemProvider reads when it initialises.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Engine.h"
#include "engine/Core/EnumNames.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"

namespace game {

namespace {

struct SourceSettings {
    AudioSourceType type;
    engine::AudioMixerGroup group;
    float volume;
    bool isLoop;
};

// The voice source stays outside the groups that a muffling lowers.
constexpr SourceSettings kSources[] = {
    {AudioSourceType::Voice, engine::AudioMixerGroup::Voice, 1.0f, false},
    {AudioSourceType::Effects, engine::AudioMixerGroup::Sound, 0.5f, false},
    {AudioSourceType::Music, engine::AudioMixerGroup::Music, 0.2f, true},
    {AudioSourceType::Loop, engine::AudioMixerGroup::Sound, 0.5f, true},
    {AudioSourceType::CarEngine, engine::AudioMixerGroup::Sound, 0.15f, false},
};

// The audio source is added first because the component keeps a pointer to it. Both sit on the
// same child object, which is named after the source type.
AudioSourceComponent& BuildSource(engine::Engine& engine, engine::Transform& parent, const SourceSettings& settings) {
    engine::GameObject& object = engine.CreateGameObject(engine::EnumName(settings.type), &parent);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetOutputGroup(settings.group);
    auto& component = object.AddComponent<AudioSourceComponent>();
    component._type = settings.type;
    component._source = &source;
    component._volume = settings.volume;
    component._isLoop = settings.isLoop;
    return component;
}

// One row per key, each with the clip named after the key.
template <class Row>
std::vector<Row> RowsOfEveryKey(engine::AudioClipLibrary& clips) {
    std::vector<Row> rows;
    // A key added to the enum gets its row without a change here, but its clip must carry exactly
    // the enumerator's name.
    for (auto key : engine::EnumValues<decltype(Row::Key)>()) rows.push_back({key, clips.Load(engine::EnumName(key))});
    return rows;
}

}  // namespace

engine::GameObject& BuildAudioSystem(engine::Engine& engine, engine::Transform* parent) {
    engine::Audio& audio = engine::Audio::Of(engine);
    engine::GameObject& root = engine.CreateGameObject("AudioSystem", parent);
    auto& system = root.AddComponent<AudioSystemProvider>();
    auto& list = root.AddComponent<SoundList>();
    list._sounds = RowsOfEveryKey<AudioModel>(audio.Clips());
    list._music = RowsOfEveryKey<MusicModel>(audio.Clips());
    list._voice = RowsOfEveryKey<VoiceModel>(audio.Clips());
    system.SoundList = &list;
    system._mixer = &audio.Mixer();
    system._pitchRange = {0.9f, 1.1f};
    // The table has each of the five types once, as RegisterSources and SourceOf require.
    for (const SourceSettings& settings : kSources) {
        system._componentSourceList.emplace_back(&BuildSource(engine, root.GetTransform(), settings));
    }
    return root;
}

}  // namespace game
