/*
 * Puts together one rust microbe: a touch trigger, a Spine skeleton with its animations, and a
 * burst. BuildRustMicrobe only wires these into a SubMicrobeComponent; movement and skin come
 * later, from that component's Initialize.
 */
#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/M_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/bodywork/derust/DerustStationLayout.h"
#include "game/stations/bodywork/derust/DerustStationTemplate.h"
#include "game/stations/bodywork/derust/SubMicrobeComponent.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

using Layout = DerustStationLayout;

constexpr const char* kSkeleton = "M";
// One fright per skin, in the skins' order; the skeleton has four, so the fifth skin shares the first's.
constexpr const char* kFrights[] = {"Fear_Blue", "Fear_Green", "Fear_Purple", "Fear_Yellow", "Fear_Blue"};
constexpr engine::Color kBurst{0.85f, 0.45f, 0.15f, 1};

}  // namespace

// An inactive-by-caller microbe: its trigger, its skeleton and the burst, whose object stays off until the
// grinder touches it.
SubMicrobeComponent& BuildRustMicrobe(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& object = ToolBuilding::Object(engine, "RustMicrobe", parent);
    auto& touch = object.AddComponent<engine::CircleCollider2D>();
    touch.SetIsTrigger(true);
    touch.SetRadius(Layout::MicrobeRadius);
    auto& microbe = object.AddComponent<SubMicrobeComponent>();
    SkeletonRig rig = BuildSkeletonRig(engine, "Body", &object.GetTransform(), kSkeleton);
    rig.AddEventTable<SpineCustom::Core::Provider::Event::M_SkeletonDataEvents>();
    // Only the skeleton's object is scaled. The trigger radius and the burst are thus unaffected
    // by MicrobeScale, and the root's own scale is left for the growth in
    // SubMicrobeComponent::Dying.
    rig.Object->GetTransform().SetLocalScale({Layout::MicrobeScale, Layout::MicrobeScale, 1});
    rig.World->SetSortingOrder(Layout::MicrobeOrder);
    microbe._meshRenderer = rig.World;
    microbe._spineLauncher = rig.Launcher;
    // The references use the data the renderer draws, so their names and durations belong to the
    // skeleton on screen.
    const engine::SkeletonDataPtr& data = rig.World->SkeletonDataAsset;
    microbe._startAnimationReference = engine::AnimationReference(data, "Start");
    microbe._idleAnimationReference = engine::AnimationReference(data, "Idle");
    // The component's array sets the count, so kFrights needs at least as many entries. Entry i
    // belongs to skin i: skin 4 plays "Fear_Blue", as skin 0 does.
    for (size_t i = 0; i < microbe._scaredAnimationReferenceAssets.size(); ++i)
        microbe._scaredAnimationReferenceAssets[i] = engine::AnimationReference(data, kFrights[i]);
    engine::ParticleSystem& burst = ToolBuilding::Particles(engine, object.GetTransform(), "Burst", kBurst, false);
    burst.SetSortingOrder(Layout::BurstOrder);
    burst.GetGameObject().SetActive(false);
    // One emitter in two roles: through the single reference it is switched on and played, through
    // the list its sorting order is raised.
    microbe._onCollideToolParticle = &burst;
    microbe._onCollideToolParticles = {&burst};
    return microbe;
}

}  // namespace game
