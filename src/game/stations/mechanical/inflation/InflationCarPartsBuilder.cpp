/*
 * Equips a car for the inflation station: the flat wheel with its valve and hose in the close-up
 * window, the pump scene beside the car, a second cat and wheel in the station view, and the
 * component that tilts car and view together. BuildInflationCarParts works on a root that already
 * has its wheel, group and view components, and the helpers hand back what they make so that it
 * can be wired up. Order matters: the window wheel fills the anchors that are registered at the
 * end, and the pump must exist before the view adds its second pair of skeletons to it.
 */
#include "game/stations/mechanical/inflation/InflationCarPartsBuilder.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Cat_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Wheel_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarLayout.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/inflation/InflationGeometry.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/WheelCarPartsBuilder.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Geometry = InflationGeometry;
using SpineCustom::Core::Provider::Event::Cat_SkeletonDataEvents;
using SpineCustom::Core::Provider::Event::Wheel_SkeletonDataEvents;

// The first target assigned to the inflation station, or null if the car has none. The pointer
// leads into layout.Targets, so it is good only while the layout lives unchanged.
const CarLayout::Target* FlatWheel(const CarLayout& layout) {
    auto it = std::ranges::find_if(layout.Targets,
                                   [](const CarLayout::Target& t) { return t.Station == ModuleType::InflatingModule; });
    return it == layout.Targets.end() ? nullptr : &*it;
}

// Limits a sprite to the area of the sprite mask, so the wheel's parts do not show outside the
// close-up window. Returns the same sprite so that it can wrap a build call.
engine::SpriteRenderer& Masked(engine::SpriteRenderer& sprite) {
    sprite.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    return sprite;
}

ENippelWheelComponent& BuildValve(engine::Engine& engine, engine::Transform& wheel) {
    engine::GameObject& object = Build::Object(engine, "Valve", wheel, Geometry::kValve);
    auto& valve = object.AddComponent<ENippelWheelComponent>();
    // The same point the object is built at, so the hold keeps the valve where it was placed.
    valve._startPos = Geometry::kValve;
    Masked(Build::Picture(engine, object, "mech_inflate_valve", Geometry::kWindowOrder + 6));
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(Geometry::kValveReach);
    trigger.SetIsTrigger(true);
    // A child of the valve, so the docking point moves along with it.
    valve.Target = &Build::Object(engine, "Target", object.GetTransform(), Geometry::kValveDock).GetTransform();
    return valve;
}

EHoseInflatingDragComponent& BuildHose(engine::Engine& engine, engine::Transform& wheel) {
    engine::GameObject& object = Build::Object(engine, "Hose", wheel, Geometry::kHoseStart, false);
    auto& hose = object.AddComponent<EHoseInflatingDragComponent>();
    hose._startPos = Geometry::kHoseStart;
    hose._endPos = Geometry::kHoseRest;
    auto& picture = Masked(
        Build::Sprite(engine, "Picture", object.GetTransform(), {}, "mech_inflate_hose", Geometry::kWindowOrder + 7));
    // The picture has its own transform below the hose object, so it can be moved without taking
    // the collider along.
    hose._hoseTrans = &picture.GetTransform();
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(Geometry::kHoseGrip);
    // The hose cannot be grabbed until its collider is enabled.
    box.SetEnabled(false);
    hose._collider = &box;
    hose._effect = &Build::Puff(engine, "HosePuff", object.GetTransform(), Geometry::kWindowOrder + 8);
    return hose;
}

// The flat wheel in the close-up window, with its valve and the hose.
engine::GameObject& BuildWindowWheel(engine::Engine& engine, ERemovableWheelComponent& close,
                                     EDiscardWheelComponent& anchors) {
    // Inside the window the order offsets stack from back to front: tyre 4, rim 5, valve 6, hose
    // 7, puff 8.
    engine::GameObject& wheel =
        Build::Object(engine, "InflatingWheel", close._removeWindowModel->GetTransform(), {}, false);
    Masked(Build::Sprite(engine, "Tyre", wheel.GetTransform(), Geometry::kTyre, "mech_inflate_tyre",
                         Geometry::kWindowOrder + 4));
    Masked(Build::Sprite(engine, "Rim", wheel.GetTransform(), {}, "mech_window_rim", Geometry::kWindowOrder + 5));
    // Kept on the car's anchors, from which BuildInflationCarParts later registers the valve and
    // the hose.
    anchors.ENippelWheelComponent = &BuildValve(engine, wheel.GetTransform());
    anchors.EHoseInflatingDragComponent = &BuildHose(engine, wheel.GetTransform());
    anchors.InflatingWheelModel = &wheel;
    return wheel;
}

// The set-up common to both skeletons. The callers add the event table themselves, as its type
// depends on the skeleton.
SkeletonRig Rig(engine::Engine& engine, const char* name, engine::Transform& parent, const char* skeleton,
                engine::Vec3 at, float scale, int order) {
    SkeletonRig rig = BuildSkeletonRig(engine, name, &parent, skeleton);
    rig.Object->GetTransform().SetLocalPosition(at);
    rig.Object->GetTransform().SetLocalScale({scale, scale, 1});
    rig.World->SetSortingOrder(order);
    return rig;
}

LauncherSkeletonAnimation* Cat(engine::Engine& engine, engine::Transform& parent, engine::Vec3 at, int order) {
    SkeletonRig rig = Rig(engine, "Cat", parent, "Cat", at, Geometry::kCatScale, order);
    rig.AddEventTable<Cat_SkeletonDataEvents>();
    return rig.Launcher;
}

LauncherSkeletonAnimation* Wheel(engine::Engine& engine, engine::Transform& parent, engine::Vec3 wheelCentre,
                                 int order) {
    // The rig's origin lies below the centre of the drawn wheel, by a distance given in unscaled
    // units. For example, with a rig centre of 2 and a scale of 0.5 the object goes 1 below
    // wheelCentre, and the drawn wheel is centred on it.
    engine::Vec3 at = wheelCentre - engine::Vec3{0, Geometry::kWheelRigCentre * Geometry::kWheelScale, 0};
    SkeletonRig rig = Rig(engine, "InflatingWheel", parent, "Wheel", at, Geometry::kWheelScale, order);
    rig.AddEventTable<Wheel_SkeletonDataEvents>();
    return rig.Launcher;
}

EPumpCatModel& BuildPumpScene(engine::Engine& engine, engine::GameObject& root, engine::Vec3 wheel, engine::Vec3 cat,
                              EInflantingWheelComponent& inflating) {
    // The scene sits at the root's origin, so the wheel and cat points can be given in the root's
    // coordinates. InflatingWheelModuleDynamic::LiftIn switches it on.
    engine::GameObject& scene = Build::Object(engine, "PumpTarget", root.GetTransform(), {}, false);
    inflating.PumpTarget = &scene;
    engine::GameObject& object = Build::Object(engine, "CatPump", scene.GetTransform(), cat);
    auto& pump = object.AddComponent<EPumpCatModel>();
    pump._cat = Cat(engine, object.GetTransform(), {}, Geometry::kSceneOrder + 1);
    pump._wheel = Wheel(engine, scene.GetTransform(), wheel, Geometry::kSceneOrder);
    pump.Target = &Build::Object(engine, "Target", object.GetTransform(), Geometry::kTapPoint).GetTransform();
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(Geometry::kCatGrip);
    // Raises the box by half its height so that its lower edge lies on the cat's origin: a height
    // of 3 covers 0 to 3 instead of -1.5 to 1.5.
    box.SetOffset({0, Geometry::kCatGrip.y / 2});
    // The cat takes no taps until SetCollider(true) is called.
    box.SetEnabled(false);
    pump._col = &box;
    pump._effect = &Build::Particles(engine, object.GetTransform(), "TapBurst", {1, 1, 0.6f, 1}, false);
    // The burst appears at the finger, which may be over the station view, so it is ordered with
    // the view and not with the scene: above the view's wheel at +0 and its cat at +1.
    pump._effect->SetSortingOrder(Geometry::kViewOrder + 4);
    return pump;
}

// The view's parts go under a pivot at the car's centre (their Frame rests 2.5 to the left), so the view tilts
// about the same point as the car; the second cat and wheel join it.
engine::Transform& BuildViewPump(engine::Engine& engine, ESelectChangeModel& view, engine::Vec3 wheel, engine::Vec3 cat,
                                 EPumpCatModel& pump) {
    engine::Transform& frame = *view.Frame.Get();
    // Undoes the frame's own offset: a frame at x = -2.5 gives a pivot at +2.5 inside it. This
    // needs the frame at its resting place, so it must run before PrepareView parks the frame far
    // to the left.
    engine::Vec3 centre = -frame.LocalPosition();
    engine::Transform& tilt = Build::Object(engine, "Tilt", frame, centre).GetTransform();
    for (const EChangeDefaultItem& item : view.Model.DefaultItems) {
        if (engine::GameObject* part = item.ItemObject.Get()) part->GetTransform().SetParent(&tilt);
    }
    // Called before the second wheel and cat are added, so it works on the view's earlier parts;
    // the two skeletons get their order from kViewOrder directly.
    LiftViewAboveDimmer(view);
    pump._wheelFrame = Wheel(engine, tilt, wheel, Geometry::kViewOrder);
    // The cat hangs from the frame and not from the pivot, so it stays upright while the car
    // leans. That is why centre is added here, while the wheel, a child of the pivot, takes its
    // point as it is.
    pump._catFrame = Cat(engine, frame, centre + cat, Geometry::kViewOrder + 1);
    return tilt;
}

}  // namespace

void BuildInflationCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout) {
    const CarLayout::Target* flat = FlatWheel(layout);
    auto* anchors = root.GetComponent<EDiscardWheelComponent>();
    auto* close = root.GetComponent<ERemovableWheelComponent>();
    auto* groups = root.GetComponent<ESelectParentElementComponent>();
    auto* views = root.GetComponent<ESelectChangeItem>();
    ESelectChangeModel* view = views ? views->GetModel(ModuleType::InflatingModule) : nullptr;
    // Everything is checked before the first object is made, so a car without an inflation target,
    // or without one of these parts, is left unchanged.
    if (!flat || !anchors || !close || !close->_removeWindowModel.Get() || !groups || !view || !view->Frame.Get())
        return;
    bool right = flat->Item == EntityItemType::Wheel_right;
    // Mirrors the layout for a left wheel: it sets the sign of the wheel's x, the cat's x and the
    // tilt.
    float side = right ? 1.0f : -1.0f;
    engine::Vec3 wheel = layout.On(side * Geometry::kWheelX, Geometry::kWheelY);
    // The cat stands outside the body on the flat wheel's side, level with the bottom of the
    // wheel. With a body 6 wide and kCatBeside at 1, its x is 4 on the right and -4 on the left.
    engine::Vec3 cat{side * (layout.Body.x / 2 + Geometry::kCatBeside), wheel.y - Geometry::kWheelRadius, 0};

    BuildWindowWheel(engine, *close, *anchors);
    auto& inflating = root.AddComponent<EInflantingWheelComponent>();
    inflating.Right = right;
    // A negative turn about z is clockwise and lowers the right side. A kTilt of 5 gives -5 for a
    // flat right wheel and 5 for a left one, so the car sinks towards the flat.
    inflating._rotate = -side * Geometry::kTilt;
    inflating._rotateCar = &groups->DefaultElement.ParentObject->GetTransform();
    EPumpCatModel& pump = BuildPumpScene(engine, root, wheel, cat, inflating);
    inflating.CatPump = &pump;
    // Also fills the pump's _wheelFrame and _catFrame, so that from here on each animation call
    // reaches both copies.
    inflating._rotateFrameCar = &BuildViewPump(engine, *view, wheel, cat, pump);
    if (auto* provider = root.GetComponent<EntityCProvider>()) {
        // Added behind the components already listed. A root without a provider still gets its
        // parts, only unregistered.
        provider->Components.insert(
            provider->Components.end(),
            {anchors->EHoseInflatingDragComponent.Get(), anchors->ENippelWheelComponent.Get(), &inflating, &pump});
    }
}

}  // namespace game
