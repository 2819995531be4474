#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Builds the generation system's object "GenerationSystem" under `parent`. The scene lists its GenerationSystem
// among the root's systems, after the audio system and before the module system. The reference is valid while the
// object lives.
engine::GameObject& BuildGenerationSystem(engine::Engine& engine, engine::Transform* parent);

}  // namespace game
