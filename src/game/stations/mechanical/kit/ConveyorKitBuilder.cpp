/*
 * Builds a conveyor's object tree and adds the part that lays out its row. The returned references
 * are what the header's templates wire into the slide, belt and row parts, so the objects must be
 * built before those parts are added.
 */
#include "game/stations/mechanical/kit/ConveyorKitBuilder.h"

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

using Build = MechanicalBuilding;

ConveyorObjects BuildConveyorObjects(engine::Engine& engine, engine::Transform& parent, const ConveyorLayout& layout) {
    engine::Transform& start = Build::Point(engine, "ConveyorStart", parent, layout.Start);
    engine::Transform& work = Build::Point(engine, "ConveyorWork", parent, layout.Work);
    engine::GameObject& conveyor = Build::Object(engine, "Conveyor", parent);
    conveyor.GetTransform().SetPosition(layout.Start);
    engine::SpriteRenderer& picture = Build::Picture(engine, conveyor, "mech_conveyor", layout.Order);
    auto& mask = conveyor.AddComponent<engine::SpriteMask>();
    // The mask takes the picture's own sprite, so the belt, set to be visible inside it, shows
    // only within the conveyor's outline. With Order 18 the belt draws at 19, in front of the
    // picture.
    mask.SetSprite(picture.Sprite());
    auto& belt = Build::Sprite(engine, "Belt", conveyor.GetTransform(), layout.BeltStart, "mech_conveyor_belt",
                               layout.Order + 1);
    belt.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    engine::GameObject& row = Build::Object(engine, "Row", conveyor.GetTransform(), layout.RowStart);
    // Built hidden at its off-screen point; the conveyor slide's SlideIn shows it.
    conveyor.SetActive(false);
    return {conveyor, mask, belt.GetTransform(), row.GetTransform(), start, work};
}

SubGridLinePositionComponent& AddRowLayout(engine::GameObject& host, SubModuleProvider& provider, engine::Vec3 offset,
                                           bool used) {
    auto& layout = Build::Part<SubGridLinePositionComponent>(host, provider, used);
    layout._offset = offset;
    return layout;
}

}  // namespace game
