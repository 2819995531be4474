#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/engine/GearInfo.h"
#include "game/stations/mechanical/engine/TutorEngineType.h"
#include "game/stations/tools/IdleTutorComponent.h"

namespace game {

class EEngineColliderComponent;
class EGearComponent;
class SubBottleDraggableComponent;
class SubGearsDraggableComponent;
class SubPistolDragComponent;

// The engine station's idle tutorial, on the shared idle-tutor machine, with a stage per working step: the air
// gun carried from its working point over the engine (with its ghost hose and hint particles), a broken gear
// carried into the chest, a conveyor gear carried onto its slot (growing to the slot's size on the way), and a
// bottle carried onto its filler. Its records in _item and in the mover follow TutorEngineType; in the Bottle
// stage ghost i is bottle i's.
class EngineTutorComponent : public IdleTutorComponent {
public:
    EngineTutorComponent();

    // Arms the stage; the station calls it right after starting the step.
    void SetTutor(TutorEngineType type) { SetTutorStage(static_cast<int>(type)); }
    // The first ghost of the current stage at the scale t (clamped to 0..1) of the way from _size to _endSize.
    void SetGearScale(float t);

    TutorEngineType Type() const { return static_cast<TutorEngineType>(StageType()); }
    // What the last showing demonstrated; null before.
    engine::Transform* Demonstrated() const { return _demonstrated.Get(); }

private:
    TutorStage AirGunStage();
    TutorStage BrokenGearsStage();
    TutorStage NewGearsStage();
    TutorStage BottleStage();
    void TakeGears();
    void ShowBottle(int pick);
    void ReleaseBottles();

    engine::WeakRef<SubPistolDragComponent> _dragAirGun;
    std::vector<GearInfo> _gears;
    std::vector<engine::WeakRef<SubGearsDraggableComponent>> _gearDrags;
    std::vector<engine::WeakRef<EEngineColliderComponent>> _engine;
    std::vector<engine::WeakRef<SubBottleDraggableComponent>> _bottleDrags;
    engine::Vec3 _size{};
    engine::Vec3 _endSize{};
    // This showing's candidates: gear slots, conveyor gears or bottle indices.
    std::vector<engine::WeakRef<EGearComponent>> _brokenCandidates;
    std::vector<engine::WeakRef<SubGearsDraggableComponent>> _gearCandidates;
    std::vector<int> _bottleCandidates;
    engine::WeakRef<engine::Transform> _demonstrated;
};

}  // namespace game
