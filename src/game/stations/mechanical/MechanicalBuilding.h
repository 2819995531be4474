#pragma once

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

// The small steps the mechanical builders take. Objects are created under a parent at a local position; the
// references live as long as the objects.
struct MechanicalBuilding {
    static engine::GameObject& Object(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                      engine::Vec3 at = {}, bool active = true);
    // A sprite renderer showing the catalog sprite `sprite` at sorting order `order`.
    static engine::SpriteRenderer& Picture(engine::Engine& engine, engine::GameObject& object,
                                           const std::string& sprite, int order);
    // A new child object with a picture.
    static engine::SpriteRenderer& Sprite(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                          engine::Vec3 at, const std::string& sprite, int order);
    // A short dust puff on a new child, played by the step that places it: a 0.3 s burst of small particles.
    static engine::ParticleSystem& Puff(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                        int order);
    // Adds a part to the object, in use or not, and lists it in the provider.
    template <class T>
    static T& Part(engine::GameObject& object, SubModuleProvider& provider, bool used = true) {
        T& part = object.AddComponent<T>();
        part._subProvider = &provider;
        part.IsUsed = used;
        provider.Components.emplace_back(&part);
        return part;
    }
};

}  // namespace game
