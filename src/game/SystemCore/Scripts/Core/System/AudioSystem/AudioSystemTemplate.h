#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Builds the audio system's part of the game scene under `parent`: the "AudioSystem" object with its
// AudioSystemProvider and SoundList (every effect, music and voice key with the clip of its name), and the five
// sources Voice, Effects, Music, Loop and CarEngine as its children, routed to the mixer's groups. The scene sets
// the switch overlays and the timer's sound player, and lists the system among the root's systems.
engine::GameObject& BuildAudioSystem(engine::Engine& engine, engine::Transform* parent);

}  // namespace game
