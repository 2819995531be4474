/*
 * Only creates the object and attaches the component; the system can dress nothing until
 * Initialized() has given it the root.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystemTemplate.h"

#include "engine/Core/Engine.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"

namespace game {

engine::GameObject& BuildGenerationSystem(engine::Engine& engine, engine::Transform* parent) {
    engine::GameObject& object = engine.CreateGameObject("GenerationSystem", parent);
    object.AddComponent<GenerationSystem>();
    return object;
}

}  // namespace game
