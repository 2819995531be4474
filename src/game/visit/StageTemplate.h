#pragma once

#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

// The parts the visit-stage templates are built from. Every pointer stays valid while its object lives.

// A stage's root: an inactive object named after its module class (a stage shows itself when it starts), with the
// module of type `type` and the registry of its components, bound to each other. Components go in with
// AddStageComponent, in the order the registry initialises them.
template <class TModule>
TModule& BuildStageRoot(engine::Engine& engine, const std::string& name, ModuleType type) {
    engine::GameObject& root = engine.CreateGameObject(name);
    root.SetActive(false);
    auto& module = root.AddComponent<TModule>();
    module.Type = type;
    auto& registry = root.AddComponent<ModuleComponentProvider>();
    registry._module = &module;
    module.ComponentProvider = &registry;
    return module;
}

// Adds a component of type T to `object` and lists it in the stage's registry.
template <class T>
T& AddStageComponent(AbstractModuleModel& stage, engine::GameObject& object) {
    T& component = object.AddComponent<T>();
    stage.ComponentProvider->Components.emplace_back(&component);
    return component;
}

// A part registry for `component` on its object, listing `parts` in order.
SubModuleProvider& AddPartRegistry(AbstractModuleComponent& component,
                                   const std::vector<AbstractSubModuleComponent*>& parts);

// The stage's own cat mechanic standing at `at` (local to `parent`), at the size every stage shows it: a "Cat"
// skeleton rig with the cat's event table, so its one-shot animations fall back to their idles.
SkeletonRig BuildStageCat(engine::Engine& engine, engine::Transform& parent, engine::Vec3 at, int sortingOrder);

// A sprite of the catalog on a new object.
engine::SpriteRenderer& AddStageSprite(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                       engine::Vec3 at, const std::string& sprite, int sortingOrder);

}  // namespace game
