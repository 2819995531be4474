/*
 * Builds the microbe slots of a car template. Each kind's region becomes a record holding the
 * picture to cover, a new parent object and the grid step; then CreateStagePoints is run per kind
 * with BuildMicrobe as the prefab. BuildCarStagePoints must have run before, because it creates
 * the WindShieldGlass picture that the windshield region looks up. A missing object or picture
 * throws std::logic_error.
 */
#include "game/stations/cleaning/CarMicrobesBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Microbs_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

// A microbe is half a unit across; its mask draws it over the foam it stands in.
constexpr float kTouchRadius = 0.25f;
constexpr int kMaskOrder = 17;
constexpr int kBurstOrder = 19;
constexpr engine::Color kBurst{0.6f, 0.9f, 0.4f, 1};

// Where the slots of one kind go: the view, the picture they are laid over, their parent and grid step.
struct SlotRegion {
    MicrobeType type;
    const char* view;
    const char* picture;
    const char* parent;
    float spacing;
};

constexpr SlotRegion kWash{MicrobeType::Wash, "DefaultElement", "Corpys", "WashMicrobes", 0.6f};
constexpr SlotRegion kWindShield{MicrobeType::WindShield, "View_WindShieldModule", "WindShieldGlass",
                                 "WindShieldMicrobes", 0.6f};

// Body and mask both come through here, so both skeletons carry the same event table.
SkeletonRig Skeleton(engine::Engine& engine, const char* name, engine::Transform& parent) {
    SkeletonRig rig = BuildSkeletonRig(engine, name, &parent, "Microbs");
    rig.AddEventTable<SpineCustom::Core::Provider::Event::Microbs_SkeletonDataEvents>();
    return rig;
}

engine::Transform& Require(engine::GameObject& car, const std::string& path) {
    engine::Transform* found = car.GetTransform().Find(path);
    if (!found) throw std::logic_error("The car " + car.Name() + " has no " + path + " for its microbes");
    return *found;
}

MicrobeInfo Record(engine::Engine& engine, engine::GameObject& car, const SlotRegion& region) {
    std::string view = region.view;
    // The picture is resolved before the parent is created, so a failed lookup leaves no empty
    // parent behind for this region.
    auto* picture = Require(car, view + "/" + region.picture).GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!picture)
        throw std::logic_error("The car " + car.Name() + "'s " + view + "/" + region.picture + " draws nothing");
    MicrobeInfo info;
    info.ModuleType = region.type;
    info.Microbe_Renderers = {picture};
    info.MicrobeParent = &engine.CreateGameObject(region.parent, &Require(car, view));
    // The grid step travels in this field: 0.6 for both regions, wider than the 0.5 a microbe's
    // trigger spans.
    info.MicrobePointRadius = region.spacing;
    return info;
}

}  // namespace

EMicrobeComponent& BuildMicrobe(engine::Engine& engine, engine::Transform& parent) {
    // The child count is read before the object is added, so numbering starts at 0: under a parent
    // with three children the new microbe is Microbe_3.
    std::string name = "Microbe_" + std::to_string(parent.ChildCount());
    engine::GameObject& object = ToolBuilding::Object(engine, name, parent);
    auto& touch = object.AddComponent<engine::CircleCollider2D>();
    touch.SetIsTrigger(true);
    touch.SetRadius(kTouchRadius);
    // Added before the skeletons because the body's sorting order is read from the component's
    // _renderMin.
    auto& microbe = object.AddComponent<EMicrobeComponent>();
    SkeletonRig body = Skeleton(engine, "Body", object.GetTransform());
    body.World->SetSortingOrder(microbe._renderMin);
    SkeletonRig mask = Skeleton(engine, "Mask", object.GetTransform());
    mask.World->SetSortingOrder(kMaskOrder);
    // The mask skeleton shows only where an enabled sprite mask covers it, such as the ones the
    // foam points carry.
    mask.World->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    engine::ParticleSystem& burst = ToolBuilding::Particles(engine, object.GetTransform(), "Burst", kBurst, false);
    burst.SetSortingOrder(kBurstOrder);
    // The component finds its parts only through these references, and CheckCarMicrobes reports a
    // slot in which either launcher is unset.
    microbe.LaucherAnimation = body.Launcher;
    microbe.LauncherAnimationMask = mask.Launcher;
    microbe._renderer = body.World;
    microbe._effect = &burst;
    return microbe;
}

EMicrobeCreatePointComponent& BuildCarMicrobes(engine::Engine& engine, engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its microbes");
    auto& slots = car.AddComponent<EMicrobeCreatePointComponent>();
    // The order matters: records are looked up by kind, and CheckCarMicrobes expects each at its
    // kind's index. Records and prefabs are both in place before the slots are created.
    slots.MicrobeInfo = {Record(engine, car, kWash), Record(engine, car, kWindShield)};
    slots._microbeWashPrefab = &BuildMicrobe;
    slots._microbeWindShieldPrefab = &BuildMicrobe;
    slots.CreateStagePoints(MicrobeType::Wash);
    slots.CreateStagePoints(MicrobeType::WindShield);
    // Only the holder is registered; a microbe in this list would be reported by CheckCarMicrobes.
    // Coming last, it also means that a car refused above gets no entry.
    registry->Components.emplace_back(&slots);
    return slots;
}

}  // namespace game
