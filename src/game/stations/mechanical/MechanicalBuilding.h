#pragma once

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

// The mechanical builders' steps beyond the tool kit's (ToolBuilding): the references live as long as the objects.
struct MechanicalBuilding : ToolBuilding {
    // A new child object at `at` showing the catalog sprite `sprite` at sorting order `order`.
    static engine::SpriteRenderer& Sprite(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                          engine::Vec3 at, const char* sprite, int order);
    // A short dust puff on a new child, not playing, at sorting order `order`.
    static engine::ParticleSystem& Puff(engine::Engine& engine, const char* name, engine::Transform& parent, int order);
    // An empty child placed at a world position: a point a part moves things to.
    static engine::Transform& Point(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                    engine::Vec3 worldAt);

    // A step's object: a new child `name` with the step component T and its part provider, wired to each other.
    template <class T>
    struct StepObject {
        engine::GameObject& Host;
        T& Step;
        SubModuleProvider& Parts;
    };
    template <class T>
    static StepObject<T> Step(engine::Engine& engine, const std::string& name, engine::Transform& parent) {
        engine::GameObject& host = Object(engine, name, parent);
        T& step = host.AddComponent<T>();
        auto& parts = host.AddComponent<SubModuleProvider>();
        step._subProvider = &parts;
        return {host, step, parts};
    }
};

}  // namespace game
