/*
 * Assembles the old-wheel, new-wheel and bolt steps of the wheel station as objects under a given
 * parent. Each builder makes the step's host and part provider first, then adds the parts in a
 * fixed order, copies the layout values into their fields and returns references to what it built.
 * The new-wheel and bolt steps share one helper for their conveyor parts, but each builds its own
 * conveyor objects. Nothing is started here: bolts are left untouchable and their twist skeletons
 * inactive.
 */
#include "game/stations/mechanical/wheel/LaterWheelStepsBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/kit/SubWheelConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubWheelMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubWheelResizeComponent.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "game/stations/mechanical/wheel/SubBoltPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubDiscardWheelPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubPulsarNewWheelComponent.h"
#include "game/stations/mechanical/wheel/SubRandomBoltWheelComponent.h"
#include "game/stations/mechanical/wheel/SubWheelTargetFadeComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// A resting bolt draws over its conveyor (18, 19) and under the wheel's markers (30); a held one above the markers
// in front of a settled bolt (44). The twist draws between.
constexpr SubBoltDragComponent::Layers kBoltRest{32, 31};
constexpr SubBoltDragComponent::Layers kBoltHeld{46, 45};
constexpr int kTwistOrder = 40;
// A fixed radius on the bolt's own object. It isn't measured from the picture, so a bolt picture
// of another size needs this changed by hand.
constexpr float kBoltRadius = 0.3f;
// The index is the BoltHoleType value, because BuildBolt casts the same k to the type. Reordering
// the names would give a bolt the picture of another type.
constexpr const char* kColours[] = {"green", "blue", "pink", "yellow"};

// The conveyor's slide, belt, row slide and resize of a step.
SubWheelConveyorMoveComponent& AddConveyorParts(engine::GameObject& host, SubModuleProvider& provider,
                                                const ConveyorObjects& objects, const ConveyorLayout& layout,
                                                float maxSize, bool used) {
    // The calls below set the order of these parts in the provider. Only the slide is returned, as
    // it is the one conveyor part that the step results expose.
    auto& slide = AddConveyorSlide<SubWheelConveyorMoveComponent>(host, provider, objects, used);
    AddConveyorBelt<SubWheelConveyorAnimationComponent>(host, provider, objects, layout, used);
    AddRowSlide<SubWheelMoveGridLineComponent>(host, provider, objects, layout, used);
    // The one limit goes in for both size arguments, so a MaxSize of 200 is passed as 200 and 200.
    AddResize<SubWheelResizeComponent>(host, provider, maxSize, maxSize, used);
    return slide;
}

// One number k picks the name, the type and both pictures: k = 2 gives "Bolt_2", type 2,
// "mech_bolt_pink" and "mech_bolt_down_pink". It must be 0 to 3, since it indexes kColours without
// a check.
SubBoltDragComponent& BuildBolt(engine::Engine& engine, engine::Transform& row, int k, const BoltStepLayout& layout) {
    std::string colour = kColours[k];
    engine::GameObject& object = Build::Object(engine, "Bolt_" + std::to_string(k), row);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(kBoltRadius);
    // The bolt can't be picked through this collider until something enables it.
    collider.SetEnabled(false);
    auto& bolt = object.AddComponent<SubBoltDragComponent>();
    bolt.Type = static_cast<BoltHoleType>(k);
    bolt._collider = &collider;
    // The look takes the first resting order (32) and the lower part the second (31), so the lower
    // part stays just under the look. The same pair goes into _layerMin below, so the bolt starts
    // out in its resting state.
    bolt._sr = &Build::Sprite(engine, "Look", object.GetTransform(), {}, ("mech_bolt_" + colour).c_str(), kBoltRest.x);
    auto& down =
        Build::Sprite(engine, "Down", object.GetTransform(), {}, ("mech_bolt_down_" + colour).c_str(), kBoltRest.y);
    // Hidden by a zero scale rather than by switching the object off, so showing it means scaling
    // it up.
    down.GetTransform().SetLocalScale({0, 0, 0});
    bolt._downBolt = &down;
    SkeletonRig twist = BuildSkeletonRig(engine, "Twist", &object.GetTransform(), "Bolts");
    twist.World->SetSortingOrder(kTwistOrder);
    // The skeleton is built in full and then switched off. The bolt keeps only its launcher, so
    // the object has to be activated before a twist can be seen.
    twist.Object->SetActive(false);
    bolt._boltSpine = twist.Launcher;
    bolt._xOffset = layout.XOffset;
    bolt._layerMin = kBoltRest;
    bolt._layerMax = kBoltHeld;
    return bolt;
}

}  // namespace

OldWheelStep BuildOldWheelStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                               const JackPicture& copy, const OldWheelStepLayout& layout) {
    auto [host, step, provider] = Build::Step<DiscardWheelComponent>(engine, "OldWheelStep", parent);
    auto chest =
        BuildScrapChest<SubRemoveChestMoveComponent, SubRemoveChestOpenComponent>(engine, host, provider, layout.Chest);
    // Used reaches only the pulse in this step: the chest takes its settings from layout.Chest,
    // and the dimmer has its own flag.
    auto& pulse = Build::Part<SubDiscardWheelPulsarComponent>(host, provider, layout.Used);
    pulse._size = layout.PulseSize;
    auto& dimmer = AddDimmer(host, provider, backdrop, layout.DimmerUsed);
    // False builds the jack copy without its wheel part; the bolt step passes true to get it.
    JackCopyParts parts = AddJackCopyParts(host, provider, copy, false);
    // The braces fill the struct by position, so this order must follow the members of
    // OldWheelStep. The same goes for the other two builders.
    return {step, pulse, dimmer, chest, parts};
}

NewWheelStep BuildNewWheelStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                               const JackPicture& copy, const NewWheelStepLayout& layout) {
    auto [host, step, provider] = Build::Step<NewWheelComponent>(engine, "NewWheelStep", parent);
    ConveyorObjects objects = BuildConveyorObjects(engine, host.GetTransform(), layout.Conveyor);
    // No wheel is built here. When the step starts, it moves the car's own new wheel under this
    // row, so the wheel travels with the conveyor.
    step._content = &objects.Row;
    bool on = layout.Used;
    auto& slide = AddConveyorParts(host, provider, objects, layout.Conveyor, layout.MaxSize, on);
    auto& pulse = Build::Part<SubPulsarNewWheelComponent>(host, provider, on);
    pulse._size = layout.PulseSize;
    auto& outline = Build::Part<SubWheelTargetFadeComponent>(host, provider, on);
    outline._fadeTime = layout.FadeTime;
    outline._fade = layout.Fade;
    auto& shuffle = Build::Part<SubRandomBoltWheelComponent>(host, provider, on);
    auto& dimmer = AddDimmer(host, provider, backdrop, layout.DimmerUsed);
    JackCopyParts parts = AddJackCopyParts(host, provider, copy, false);
    return {step, objects, slide, pulse, outline, shuffle, dimmer, parts};
}

BoltStep BuildBoltStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                       const JackPicture& copy, const BoltStepLayout& layout) {
    auto [host, step, provider] = Build::Step<BoltSetupComponent>(engine, "BoltStep", parent);
    ConveyorObjects objects = BuildConveyorObjects(engine, host.GetTransform(), layout.Conveyor);
    step._content = &objects.Row;
    // Besides the row, the bolt step is handed the conveyor's own transform, which the new-wheel
    // step does not get.
    step._conveyor = &objects.Conveyor.GetTransform();
    bool on = layout.Used;
    auto& slide = AddConveyorParts(host, provider, objects, layout.Conveyor, layout.MaxSize, on);
    // Spaces out the row's children; at the default offset of 1.2, four bolts span 3.6 from first
    // to last.
    AddRowLayout(host, provider, layout.Offset, on);
    auto& pulse = Build::Part<SubBoltPulsarComponent>(host, provider, on);
    auto& shuffle = Build::Part<SubRandomBoltWheelComponent>(host, provider, on);
    auto& dimmer = AddDimmer(host, provider, backdrop, layout.DimmerUsed);
    JackCopyParts parts = AddJackCopyParts(host, provider, copy, true);
    std::vector<SubBoltDragComponent*> bolts;
    // This runs after the parts are added because each bolt is also registered with the pulse. All
    // three lists are filled in the same order, so index k means the same bolt in each.
    for (int k = 0; k < 4; ++k) {
        SubBoltDragComponent& bolt = BuildBolt(engine, objects.Row, k, layout);
        bolts.push_back(&bolt);
        step._bolts.emplace_back(&bolt);
        pulse._dragComponents.emplace_back(&bolt);
    }
    return {step, objects, slide, pulse, shuffle, dimmer, parts, bolts};
}

}  // namespace game
