#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Render/SpriteMask.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/kit/ConveyorBelt.h"
#include "game/stations/mechanical/kit/ConveyorSlide.h"
#include "game/stations/mechanical/kit/GridLineSlide.h"
#include "game/stations/mechanical/kit/ItemResize.h"
#include "game/stations/mechanical/kit/SubGridLinePositionComponent.h"

namespace engine {
class Engine;
}

namespace game {

// Where a conveyor runs and how its parts behave, in world positions (the conveyor's own) and local ones (its belt
// and row).
struct ConveyorLayout {
    // Off-screen, and the working point.
    engine::Vec3 Start;
    engine::Vec3 Work;
    // The belt runs once between these local positions, over BeltTime seconds.
    engine::Vec3 BeltStart{-1, 0, 0};
    engine::Vec3 BeltEnd{1, 0, 0};
    float BeltTime = 1.5f;
    // The row rests outside the conveyor's mask and slides onto it over RowTime seconds.
    engine::Vec3 RowStart{-16, 0, 0};
    engine::Vec3 RowIn{-4.8f, 0, 0};
    float RowTime = 1;
    // Sorting order of the conveyor's picture; the belt draws one above it.
    int Order = 18;
};

// A conveyor's objects under `parent`: "Conveyor" (hidden, at Start) with its picture and a sprite mask of it, the
// running "Belt" under it, masked, and the "Row" of offered items; and the points "ConveyorStart" and "ConveyorWork".
// The references live as long as the objects.
struct ConveyorObjects {
    engine::GameObject& Conveyor;
    engine::SpriteMask& Mask;
    engine::Transform& Belt;
    engine::Transform& Row;
    engine::Transform& Start;
    engine::Transform& Work;
};
ConveyorObjects BuildConveyorObjects(engine::Engine& engine, engine::Transform& parent, const ConveyorLayout& layout);

// The kit's parts over those objects, each added to `host`, listed in `provider`, in use or not. Slide is one of
// the conveyor slides, Belt one of the belts, Row one of the row slides, Resize one of the resizes.
template <class Slide>
Slide& AddConveyorSlide(engine::GameObject& host, SubModuleProvider& provider, const ConveyorObjects& objects,
                        bool used) {
    auto& slide = MechanicalBuilding::Part<Slide>(host, provider, used);
    slide._conveyor = &objects.Conveyor;
    slide._startTrans = &objects.Start;
    slide._targetTrans = &objects.Work;
    return slide;
}

template <class Belt>
Belt& AddConveyorBelt(engine::GameObject& host, SubModuleProvider& provider, const ConveyorObjects& objects,
                      const ConveyorLayout& layout, bool used) {
    auto& belt = MechanicalBuilding::Part<Belt>(host, provider, used);
    belt._trans = &objects.Belt;
    belt._startPos = layout.BeltStart;
    belt._endPos = layout.BeltEnd;
    belt._speed = layout.BeltTime;
    return belt;
}

template <class Row>
Row& AddRowSlide(engine::GameObject& host, SubModuleProvider& provider, const ConveyorObjects& objects,
                 const ConveyorLayout& layout, bool used) {
    auto& row = MechanicalBuilding::Part<Row>(host, provider, used);
    row._lineContent = &objects.Row;
    row._startPosition = layout.RowStart;
    row._movePosition = layout.RowIn;
    row._moveSpeed = layout.RowTime;
    return row;
}

template <class Resize>
Resize& AddResize(engine::GameObject& host, SubModuleProvider& provider, float maxX, float maxY, bool used) {
    auto& resize = MechanicalBuilding::Part<Resize>(host, provider, used);
    resize._maxSizeSpriteX = maxX;
    resize._maxSizeSpriteY = maxY;
    return resize;
}

SubGridLinePositionComponent& AddRowLayout(engine::GameObject& host, SubModuleProvider& provider, engine::Vec3 offset,
                                           bool used);

}  // namespace game
