#pragma once

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

// The small steps every tool-set builder takes. Objects are created under the given parent at a local position.
struct ToolBuilding {
    // Tools draw above the car, its points and its effects.
    static constexpr int kToolOrder = 25;

    static engine::GameObject& Object(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                      engine::Vec3 at = {}, bool active = true);
    static engine::SpriteRenderer& Picture(engine::Engine& engine, engine::GameObject& object, const char* sprite,
                                           int order = kToolOrder);
    // A spray collider of `kind` on a new child: a trigger circle, off until the tool sprays.
    static BubblePistolCollider& Spray(engine::Engine& engine, engine::Transform& parent, PistolType kind,
                                       float radius);
    // A particle effect on a new child, not playing.
    static engine::ParticleSystem& Particles(engine::Engine& engine, engine::Transform& parent, const char* name,
                                             engine::Color colour, bool looping);

    // Adds a part to the object, in use or not, and lists it in the provider.
    template <class T>
    static T& Part(engine::GameObject& object, SubModuleProvider& provider, bool used) {
        T& part = object.AddComponent<T>();
        part._subProvider = &provider;
        part.IsUsed = used;
        provider.Components.emplace_back(&part);
        return part;
    }
};

}  // namespace game
