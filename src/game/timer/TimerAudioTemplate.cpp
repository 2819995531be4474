/*
 * Creates the sound player's object tree and fills in the player's fields. The player sits on the
 * root and each source on a child of its own, so that the three can play, stop and change volume
 * independently.
 */
#include "game/timer/TimerAudioTemplate.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Engine.h"
#include "game/timer/TimerAudio.h"

namespace Tolmar::Timer {

namespace {

engine::AudioSource& BuildSource(engine::Engine& engine, engine::Transform& parent, const char* name) {
    auto& source = engine.CreateGameObject(name, &parent).AddComponent<engine::AudioSource>();
    // All three sources share this group, so a change to the group's level affects them together.
    source.SetOutputGroup(engine::AudioMixerGroup::Sound);
    return source;
}

}  // namespace

engine::GameObject& BuildTimerAudio(engine::Engine& engine, engine::Transform* parent) {
    engine::AudioClipLibrary& clips = engine::Audio::Of(engine).Clips();
    engine::GameObject& root = engine.CreateGameObject("TimerAudio", parent);
    auto& player = root.AddComponent<TimerAudio>();
    player._soundSource = &BuildSource(engine, root.GetTransform(), "SoundSource");
    player._actionSource = &BuildSource(engine, root.GetTransform(), "ActionSource");
    player._voiceSource = &BuildSource(engine, root.GetTransform(), "VoiceSource");
    // Each clip is loaded as "timer_" plus its field's name without the underscore: _toEat takes
    // "timer_toEat". Renaming an asset means changing its string here.
    player._click = clips.Load("timer_click");
    player._swipe = clips.Load("timer_swipe");
    player._changeMode = clips.Load("timer_changeMode");
    player._default = clips.Load("timer_default");
    player._toSleep = clips.Load("timer_toSleep");
    player._toEat = clips.Load("timer_toEat");
    player._brushTeeth = clips.Load("timer_brushTeeth");
    player._clean = clips.Load("timer_clean");
    player._walk = clips.Load("timer_walk");
    player._washUp = clips.Load("timer_washUp");
    player._onlyForParent = clips.Load("timer_onlyForParent");
    // Returns the object, not the component; the player itself is reached through TimerAudio on
    // it.
    return root;
}

}  // namespace Tolmar::Timer
