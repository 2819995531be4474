#pragma once

#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

// The on-demand form of a wash that plays in a close-up view of the car (the radiator and windshield washes, each
// a TStation giving its View() and its stages): step 0 shows the close-up and starts the first stage at once, the
// loop sound (still the hub's lift, perhaps) fades out while it runs, the last step shows the close-up again and
// swaps to the loading screen on the station's own lift, whose hand-over ends the step (UseCompliteLoad), and the
// station marks its part repaired just before it removes itself.
template <class TStation>
class CloseUpOnDemand : public TStation {
public:
    static constexpr float kLoopFade = 0.5f;

protected:
    CloseUpOnDemand() : TStation(WashStationForm::OnDemand) {}

    void FetchComponents(ModuleComponentProvider& components) override {
        TStation::FetchComponents(components);
        _elevatorComponent = components.template GetModuleComponent<ElevatorComponent>();
    }
    void AfterStart() override { StageAudio(*this).SmoothlyFadeLoop(kLoopFade); }
    void BeforeComplete() override { this->MarkRepaired(); }

    void ShowCloseUp() { this->Groups().EnableModelElement(this->View()); }
    void LoadWindowStep() {
        ShowCloseUp();
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::LoadWindow);
    }

    engine::WeakRef<ElevatorComponent> _elevatorComponent;
};

}  // namespace game
