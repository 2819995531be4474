#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class ENewWheelDragComponent;
class SubBoltDragComponent;

// The wheel station's last step: the new wheel sits on the hub with its four coloured holes, a conveyor brings the
// four bolts of the station, and the child drags each bolt onto the hole of its colour, where it twists in. After
// the fourth the finale plays: the finish effect and a success line; at 0.6 s the conveyor leaves, the wheel takes
// its repaired look and the dimming fades; at 1.6 s the window is gone (the conveyor with it); the bolts go back to
// their row, the back button hides, the jack lowers the car and rolls away, and the step ends. Chained after the
// new-wheel or wrench step the window and dimming are kept and the conveyor is in place at once. Its parts: the
// pulse hint, the dimmer, the jack copy with its wheels, its own colour shuffle, the conveyor kit and the row
// layout.
class BoltSetupComponent : public StationStepComponent {
public:
    // Scene values
    // The four bolts in row order; they belong to the station.
    std::vector<engine::WeakRef<SubBoltDragComponent>> _bolts;
    // The row that holds the bolts at rest, and the bolts' conveyor.
    engine::WeakRef<engine::Transform> _content;
    engine::WeakRef<engine::Transform> _conveyor;

    void Initialize(AbstractModuleModel* module) override;
    void StartModule();
    void VoiceBegine();
    void PlayTweestSound();
    void CompleteLogic();
    // The bolts in row order. Valid within the current call.
    std::vector<SubBoltDragComponent*> GetDrag() const;
    // The new wheel hidden (when fetched), then the module's step ends; the view stays shown.
    void CompleteComponentLogic() override;
    // A run under way: every bolt unhooked, back in its row and cleared. Then Play off, the view and the new wheel
    // hidden, the conveyor back under the step, the parts cleared.
    void Clear() override;

    void SetConveyorMove(std::function<void()> onComplete, bool fast);
    void EndConveyorMove(bool enable, std::function<void()> onComplete);
    void SetGridLine(std::function<void()> onComplete);
    void SetPulsar();
    void SetConveyorAnimation();

    int BoltsLeft() const { return _count; }
    int TwistsStarted() const { return _endBolt; }

private:
    void OnOpen();
    void OnArrived();
    void OnRow();
    void Hook(SubBoltDragComponent& bolt);
    void Unhook(SubBoltDragComponent& bolt);
    // Every bolt unhooked, under _content at the origin, scale 1, cleared.
    void ReturnBolts();
    void OnDelay();
    void OnClosed();
    void OnLowered();
    void PickedUp();
    void Missed();

    engine::WeakRef<ENewWheelDragComponent> _wheel;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    bool _chained = false;
    int _count = 0;
    int _endBolt = 0;
};

}  // namespace game
