#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/mechanical/wheel/JackDarggableModel.h"

namespace game {

// The jack's pump arm: its idle hint (a nod every 1.5 s) and the taps. Each tap (press and release, in use) makes
// one stroke (0.25 s down, 0.4 s back) with the click collider off, and calls OnUpJack at its start; the last of
// _countPump taps ends the jack step's pumping. A press during a stroke is not possible, and one while another is
// held is ignored.
class SubTapToPumpJackComponent : public AbstractSubModuleComponent {
public:
    // Single callbacks. The tutorial calls OnTutor and OffTutor, which StartSubComponent sets; the jack step sets
    // OnUpJack.
    engine::Callback<> OnTutor;
    engine::Callback<> OffTutor;
    engine::Callback<> OnUpJack;

    // Scene values
    // Where the tutorial's hand taps.
    engine::WeakRef<engine::Transform> TargetHint;
    JackDarggableModel _jackModel;
    engine::Vec3 _startRotate;
    engine::Vec3 _endRotate;
    engine::Vec3 _endPulsarRotate;
    int _countPump = 1;

    // Pumping begins: the taps are counted from _countPump, the drag collider goes off, the hint starts and the
    // click collider comes on.
    void StartSubComponent();
    // The arm's idle hint: after 1.5 s a nod to _endPulsarRotate and back (0.15 s each), again while taps are left.
    void RotateArm();
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // The stroke or hint stops; both colliders go off.
    void Clear() override;

    int TapsLeft() const { return _count; }
    bool Click = false;

private:
    engine::Transform* Arm() const;
    void EndStroke();

    int _count = 0;
    engine::Sequence _jackUpAnimate;
};

}  // namespace game
