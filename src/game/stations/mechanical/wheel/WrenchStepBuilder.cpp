/*
 * Builds the wrench step's object tree and wires its components to each other. The host object
 * gets the step and its provider first, then the wrench, the bolt holders, the dimmer and the jack
 * copy are added and listed in that provider. The step finds the parts through the provider at run
 * time, while the returned references let the station reach them directly. Draw orders are all
 * counted from kWrenchOrder, so the arrow, wrench, puff and flying bolts keep their stacking if it
 * changes.
 */
#include "game/stations/mechanical/wheel/WrenchStepBuilder.h"

#include <string>

#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Bolts_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubBoltFlyComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// Above the close-up window (22 to 25) and its raised slide-in.
constexpr int kWrenchOrder = 27;
// Length of the touch box along the wrench's +x, in local units, before the small margin is added.
constexpr float kWrenchLength = 2.0f;

SubDraggableWrenchComponent& AddWrench(engine::Engine& engine, engine::Transform& step, SubModuleProvider& provider,
                                       const WrenchStepLayout& layout) {
    engine::GameObject& object = Build::Object(engine, "Wrench", step, layout.Home);
    auto& wrench = Build::Part<SubDraggableWrenchComponent>(object, provider, layout.Used);
    // The same local point the object was just created at, so the part's idea of home and the real
    // position agree from the start.
    wrench.StartPos = layout.Home;
    // The head rests at 90 degrees; its sprite hangs from its pivot, so the wrench points along its own +x.
    engine::GameObject& head = Build::Object(engine, "Head", object.GetTransform());
    head.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Build::Picture(engine, head, "mech_wrench", kWrenchOrder);
    wrench._key = &head.GetTransform();
    // At 26 the arrow is drawn just under the wrench at 27.
    auto& arrow = Build::Sprite(engine, "Arrow", object.GetTransform(), {}, "mech_wrench_arrow", kWrenchOrder - 1);
    // Fully transparent rather than inactive, so showing it takes only a change of alpha.
    arrow.SetColor({1, 1, 1, 0});
    wrench._arrowSr = &arrow;
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    // The box is centred half a length out because the wrench extends from its pivot. With a
    // length of 2 the centre is at x = 1 and the width 2.2, so it covers x from -0.1 to 2.1 and
    // 0.3 to either side in y.
    box.SetOffset({kWrenchLength / 2, 0});
    box.SetSize({kWrenchLength + 0.2f, 0.6f});
    box.SetEnabled(false);
    wrench._collider = &box;
    wrench._wrenchModel.WrenchObject = &object;
    wrench._wrenchModel.WrenchDraggableCollider = &box;
    return wrench;
}

SubBoltFlyComponent& AddBoltFly(engine::Engine& engine, engine::GameObject& host, SubModuleProvider& provider,
                                const WrenchStepLayout& layout) {
    // This part sits on the step's host, unlike the wrench part, which lives on the object it
    // moves.
    auto& fly = Build::Part<SubBoltFlyComponent>(host, provider, layout.Used);
    for (int k = 0; k < SubBoltFlyComponent::kMaxBolts; ++k) {
        SkeletonRig rig = BuildSkeletonRig(engine, "BoltFly_" + std::to_string(k), &host.GetTransform(), "Bolts");
        rig.AddEventTable<SpineCustom::Core::Provider::Event::Bolts_SkeletonDataEvents>();
        // Order 29, above the wrench at 27 and the puff at 28, so a flying bolt passes in front of
        // both.
        rig.World->SetSortingOrder(kWrenchOrder + 2);
        rig.Object->GetTransform().SetLocalScale({layout.BoltScale, layout.BoltScale, 1});
        rig.Object->SetActive(false);
        // Holder and launcher are added in the same pass, so index k means the same bolt in both
        // lists. Keep the two lists equally long.
        fly._boltParent.emplace_back(rig.Object);
        fly._bolt.emplace_back(rig.Launcher);
    }
    return fly;
}

}  // namespace

WrenchStep BuildWrenchStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                           const JackPicture& copy, const WrenchStepLayout& layout, const JackCopyLayout& copyLayout) {
    engine::GameObject& host = Build::Object(engine, "WrenchStep", parent);
    auto& step = host.AddComponent<RemovableWheelComponent>();
    auto& provider = host.AddComponent<SubModuleProvider>();
    step._subProvider = &provider;
    step._rotateOffset = layout.RotateOffset;
    step._effect = &Build::Puff(engine, "WrenchPuff", host.GetTransform(), kWrenchOrder + 1);
    // These calls fix the order in which the provider lists the parts, so a new part belongs where
    // its turn should come, not wherever is handy.
    auto& wrench = AddWrench(engine, host.GetTransform(), provider, layout);
    auto& fly = AddBoltFly(engine, host, provider, layout);
    auto& dimmer = AddDimmer(host, provider, backdrop, layout.DimmerUsed);
    JackCopyParts parts = AddJackCopyParts(host, provider, copy, true, copyLayout);
    return {step, wrench, fly, dimmer, parts};
}

}  // namespace game
