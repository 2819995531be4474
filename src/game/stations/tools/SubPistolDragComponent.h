#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/tools/ToolHandle.h"

namespace game {

// The draggable handle of a pistol-type tool (foam pistol, air gun, the water pistol's aiming point).
//
// A press is refused while another touch that began in the same frame lies over a UI control; a refused press is
// ignored up to and including its release. An accepted press moves the handle under the finger (the z = 0 plane),
// which it then follows, raising OnDragMove on the frames the finger moved; its release flies the handle back to
// StartPos over _startPosTime.
class SubPistolDragComponent : public BaseDraggableComponent, public ToolHandle {
public:
    // Scene values
    // The local rest position that Clear puts the handle at.
    engine::Vec3 _position;
    float _startPosTime = 0.3f;

    // The held handle moved under the finger; a finger held still raises nothing.
    engine::Event<> OnDragMove;

    // Back to the local rest position, collider off, flight back stopped.
    void Clear() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // Raises OnComplete; the argument is not used.
    void CompletePosition(std::function<void()> onComplete) override;
    // The flight back to StartPos; the argument is not used.
    void ErrorPosition(std::function<void()> onComplete) override;
    // 2 units or more away from StartPos.
    bool GetItemPosition() override;

    void Awake() override;
    void OnEnable() override;

private:
    static bool TouchBeganOverUi();
};

}  // namespace game
