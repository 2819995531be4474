#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class ENewWheelDragComponent;

// The wheel station's fourth step: the holes of the car's new wheel get shuffled colours, a conveyor brings the
// wheel in its row, and the child drags it onto the outline on the hub, where it lands and settles. The wheel then
// goes back home (hidden, under the car's StartParent) for the bolt step, and the conveyor hides. Chained after
// the old-wheel or wrench step the window and dimming are kept; standalone the window grows open first. Its parts:
// the pulse hint, the outline blink, the colour shuffle, the dimmer, the jack copy and the conveyor kit.
class NewWheelComponent : public StationStepComponent {
public:
    // Scene values
    // Where the offered wheel sits in the conveyor's row.
    engine::WeakRef<engine::Transform> _content;

    void Initialize(AbstractModuleModel* module) override;
    void StartModule();
    void VoiceBegine();
    void CompleteLogic();
    // Play off, the view hidden; an unfinished wheel is unhooked, put back home hidden, and forgotten; the parts
    // cleared.
    void Clear() override;

    void ResizeItem();
    void SetConveyorMove(std::function<void()> onComplete);
    void EndConveyorMove(bool enable);
    void SetGridLine(std::function<void()> onComplete);
    void SetConveyorAnimation();
    void SetPulsar();
    void EndPulsar();
    void SetTargetFade();

private:
    void OnOpen();
    void OnArrived();
    void OnRow();
    void Hook(ENewWheelDragComponent& wheel);
    void Unhook(ENewWheelDragComponent& wheel);
    // The wheel back under its home parent, hidden (which resets it), and forgotten.
    void SendWheelHome();
    void PickedUp();
    void Missed();
    void Landed();
    void OnTarget();

    engine::WeakRef<ENewWheelDragComponent> _wheel;
    engine::WeakRef<engine::Transform> _trans;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
