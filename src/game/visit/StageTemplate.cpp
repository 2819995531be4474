/*
 * Assembles the objects and components that stage templates share and wires the references between
 * them. The builders hand back what they made, so that a template can go on configuring it.
 */
#include "game/visit/StageTemplate.h"

#include "engine/Render/SpriteCatalog.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Cat_SkeletonDataEvents.h"

namespace game {

namespace {

// The mascot stands a little taller than the client's car.
constexpr float kCatScale = 1.6f;

}  // namespace

SubModuleProvider& AddPartRegistry(AbstractModuleComponent& component,
                                   const std::vector<AbstractSubModuleComponent*>& parts) {
    // Each call adds a new registry and the component keeps only the last one, so pass all its
    // parts in a single call.
    auto& registry = component.GetGameObject().AddComponent<SubModuleProvider>();
    for (AbstractSubModuleComponent* part : parts) {
        registry.Components.emplace_back(part);
        // The link runs both ways: the registry lists the part, and the part can look up its
        // siblings through _subProvider, as the scanner's pulse does. Entries of `parts` must not
        // be null.
        part->_subProvider = &registry;
    }
    component._subProvider = &registry;
    return registry;
}

SkeletonRig BuildStageCat(engine::Engine& engine, engine::Transform& parent, engine::Vec3 at, int sortingOrder) {
    SkeletonRig rig = BuildSkeletonRig(engine, "Cat", &parent, "Cat");
    rig.Object->GetTransform().SetLocalPosition(at);
    rig.Object->GetTransform().SetLocalScale({kCatScale, kCatScale, 1});
    rig.World->SetSortingOrder(sortingOrder);
    rig.AddEventTable<SpineCustom::Core::Provider::Event::Cat_SkeletonDataEvents>();
    return rig;
}

engine::SpriteRenderer& AddStageSprite(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                       engine::Vec3 at, const std::string& sprite, int sortingOrder) {
    engine::GameObject& object = engine.CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

}  // namespace game
