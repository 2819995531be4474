/*
 * Equips a car with the anchors, close-up window and components that the wheel-replacement steps
 * work on. BuildWheelCarParts runs the helpers in a fixed order: anchors first, then the window,
 * then the old and new wheels, which are handed both. The results are stored in the car's
 * EDiscardWheelComponent and ERemovableWheelComponent, and the components are finally listed in
 * its EntityCProvider. The car's views must already exist, because BuildAnchors looks up the
 * wheel-station view among them.
 */
#include "game/stations/mechanical/wheel/WheelCarPartsBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteMask.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarLayout.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EJackRemoveComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/NewWheelBuilder.h"
#include "game/stations/mechanical/wheel/OldWheelBuilder.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Geometry = WheelStationGeometry;

// The window draws above the dimmer, its bolts above the wheel.
constexpr int kWindowOrder = 22;

engine::Transform& Anchor(engine::Engine& engine, engine::Transform& parent, const char* name, engine::Vec3 at) {
    return Build::Object(engine, name, parent, at).GetTransform();
}

void BuildAnchors(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout,
                  EDiscardWheelComponent& anchors) {
    engine::Transform& parent = Build::Object(engine, "WheelAnchors", root.GetTransform()).GetTransform();
    engine::Vec3 point = JackPointOf(layout);
    // Heights are measured from the car's root at the middle of the body: a body 2.4 high has its
    // underside at -1.2, which puts TargetJackFrame at -1.26.
    float underside = -layout.Body.y / 2;
    anchors.TargetUpJack = &Anchor(engine, parent, "TargetUpJack", {point.x, underside, 0});
    anchors.TargetJackFrame = &Anchor(engine, parent, "TargetJackFrame", {point.x, underside - 0.06f, 0});
    anchors.StartPosJackFrame =
        &Anchor(engine, parent, "StartPosJackFrame", {Geometry::kJackStartX, Geometry::kFloorY, 0});
    anchors.MiddlePosJackFrame =
        &Anchor(engine, parent, "MiddlePosJackFrame", {Geometry::kJackMiddleX, Geometry::kFloorY, 0});
    anchors.EndPosJackFrame = &Anchor(engine, parent, "EndPosJackFrame", point);
    auto* views = root.GetComponent<ESelectChangeItem>();
    // A car without this view keeps CarFrame unset and nothing is lifted; the anchors above are
    // made either way.
    if (ESelectChangeModel* view = views ? views->GetModel(ModuleType::RemoveModule) : nullptr) {
        anchors.CarFrame = view->Frame;
        LiftViewAboveDimmer(*view);
    }
}

void BuildBolts(engine::Engine& engine, engine::GameObject& window, ERemovableWheelComponent& close) {
    engine::GameObject& group = Build::Object(engine, "Bolts", window.GetTransform());
    close.RemovableWheelModel.TargetGroup = &group;
    for (int k = 0; k < 4; ++k) {
        // BoltSpot puts bolt 0 at (0, 0.62) and bolt 1 at (0.62, 0). Order 25 places the bolts
        // over the frame (22), tyre (23) and rim (24).
        auto& bolt = Build::Sprite(engine, "Bolt_" + std::to_string(k), group.GetTransform(), Geometry::BoltSpot(k),
                                   "mech_window_bolt", kWindowOrder + 3);
        // The bolt's number is stored beside its object, so an entry keeps its identity apart from
        // its place in the list.
        close.RemovableWheelModel.TargetItem.push_back({k, &bolt.GetGameObject()});
        close._renderer.emplace_back(&bolt);
    }
}

void BuildWindow(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout,
                 ERemovableWheelComponent& close) {
    engine::GameObject& window =
        Build::Object(engine, "RemoveWheelWindow", root.GetTransform(), Geometry::kWindowAway, false);
    close._removeWindowModel = &window;
    // The anchor hangs from the car's root and not from the window, so it stays at the broken
    // wheel while the window moves.
    close._startPos = &Anchor(engine, root.GetTransform(), "WindowAnchor", layout.On(-0.30f, -0.5f));
    close._targetPos = Geometry::kWindowOpen;
    close._targetEnd = Geometry::kWindowAway;
    close._targetMove = Geometry::kWindowAway;
    auto& frame = Build::Sprite(engine, "Frame", window.GetTransform(), {}, "mech_window_frame", kWindowOrder);
    auto& mask = Build::Object(engine, "Mask", window.GetTransform()).AddComponent<engine::SpriteMask>();
    // The mask borrows the frame's sprite, so its shape follows the frame picture if that is
    // replaced.
    mask.SetSprite(frame.Sprite());
    mask.SetEnabled(false);
    close._mask = &mask;
    engine::GameObject& wheel = Build::Object(engine, "Wheel", window.GetTransform());
    close._wheel = &wheel;
    auto& tyre = Build::Sprite(engine, "Tyre", wheel.GetTransform(), {}, "mech_window_tyre", kWindowOrder + 1);
    auto& rim = Build::Sprite(engine, "Rim", wheel.GetTransform(), {}, "mech_window_rim", kWindowOrder + 2);
    // This assignment replaces the whole list, so it has to come before BuildBolts, which appends
    // the four bolts for seven renderers in all.
    close._renderer = {&frame, &tyre, &rim};
    BuildBolts(engine, window, close);
}

}  // namespace

// The x scales with the car while the y is the fixed floor: a body 6 wide gives x -0.6.
engine::Vec3 JackPointOf(const CarLayout& layout) {
    return {layout.Body.x * -0.1f, Geometry::kFloorY, 0};
}

// The lift is added to each sprite's current order, so 3 becomes 23 and the parts keep their order
// among themselves. A second call on the same view would raise it by another 20.
void LiftViewAboveDimmer(ESelectChangeModel& view) {
    for (const EChangeDefaultItem& item : view.Model.DefaultItems) {
        if (engine::SpriteRenderer* sprite = item.ItemSprite.Get())
            sprite->SetSortingOrder(sprite->SortingOrder() + kViewLift);
    }
}

void BuildWheelCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout) {
    auto& anchors = root.AddComponent<EDiscardWheelComponent>();
    BuildAnchors(engine, root, layout, anchors);
    auto& close = root.AddComponent<ERemovableWheelComponent>();
    BuildWindow(engine, root, layout, close);
    // Both wheel builders need the window that BuildWindow has just stored in _removeWindowModel,
    // so they can't move above it.
    BuildOldWheel(engine, *close._removeWindowModel.Get(), anchors);
    BuildNewWheel(engine, *close._removeWindowModel.Get(), anchors);
    auto& jack = root.AddComponent<EJackRemoveComponent>();
    if (auto* provider = root.GetComponent<EntityCProvider>()) {
        // The three are appended behind whatever the provider already lists. A car without a
        // provider still carries the components, but they are not listed.
        provider->Components.insert(provider->Components.end(), {&anchors, &close, &jack});
    }
}

}  // namespace game
