#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

class EDiscardWhellDragModel;
class ENewWheelDragComponent;
class ETargetWheelComponent;
class ENippelWheelComponent;
class EHoseInflatingDragComponent;

// The car's objects and anchor points that the wheel-replacement and wheel-inflation steps use; it does nothing by
// itself and nothing writes it at run time. The anchors are world points of the car as it stands in the station.
class EDiscardWheelComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The old wheel that goes into the scrap chest.
    engine::WeakRef<game::EDiscardWhellDragModel> EDiscardWhellDragModel;
    // The new wheel with its four bolt holes, and the outline it goes onto.
    engine::WeakRef<game::ENewWheelDragComponent> ENewWheelDragComponent;
    engine::WeakRef<game::ETargetWheelComponent> ETargetWheelComponent;
    // Where the new wheel goes back to.
    engine::WeakRef<engine::Transform> StartParent;
    // The height the jack's top plate reaches when the jack first rises under the car.
    engine::WeakRef<engine::Transform> TargetUpJack;
    // The inflation station's wheel, its valve and its pump hose.
    engine::WeakRef<engine::GameObject> InflatingWheelModel;
    engine::WeakRef<game::ENippelWheelComponent> ENippelWheelComponent;
    engine::WeakRef<game::EHoseInflatingDragComponent> EHoseInflatingDragComponent;
    // The height the jack body reaches when the jack first rises.
    engine::WeakRef<engine::Transform> TargetJackFrame;
    // Where the jack's second object starts its roll-in, where the roll-in stops and the drag begins, and the spot
    // under the car where the silhouette stands (the goal of the drag).
    engine::WeakRef<engine::Transform> StartPosJackFrame;
    engine::WeakRef<engine::Transform> EndPosJackFrame;
    engine::WeakRef<engine::Transform> MiddlePosJackFrame;
    // The car picture that each pump lifts together with the car.
    engine::WeakRef<engine::Transform> CarFrame;
};

}  // namespace game
