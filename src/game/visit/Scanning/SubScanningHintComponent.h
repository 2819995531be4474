#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"
#include "game/visit/Scanning/SubScanningPulsatorComponent.h"
#include "game/visit/Scanning/TutorHintAnimationInfo.h"

namespace Core::System::ModuleTools::ScanningModule {

// The scanning hint: after a delay, a cat paw grabs a ghost scanner at the scanner, carries it to the next broken
// part along a curve, holds it there and starts over, the scanner's pulse stopped meanwhile. A press on the scanner
// stops it in any phase. One demonstration runs at a time, as a routine of this component, so the component's
// object stays active while the stage runs (the paw's Body is what shows and hides).
class SubScanningHintComponent : public game::AbstractSubModuleComponent {
public:
    // Scene values
    TutorHintAnimationInfo _animationInfo;

    // Run at the click of every demonstration when set; the scanning task sets it, and it is never cleared here.
    std::function<void()> onTutor;
    // Where the paw carries the ghost; set by the scanning task.
    engine::WeakRef<engine::Transform> NextBrokenPartTransform;

    // Fetches the scanner and its pulse from the parts registry; a press on the scanner stops the hint.
    void Initialize();
    // A new demonstration, after the delay; one under way is stopped first.
    void StartAnimation();
    // The paw hidden and the demonstration stopped.
    void StopAnimation();
    // Stopped, and unhooked from the scanner's presses.
    void Clear() override;

private:
    engine::Routine Demonstration();
    // The click at the scanner; false when the scanner is held (the hint has stopped).
    bool Click();
    // Paw and ghost at progress t of the travel between the two markers.
    void Place(float t);
    // Stops the hint when the scanner is held.
    bool Held();
    void ShowBody(bool shown);

    game::SubScanningDraggableComponent* Scanner() const { return _subScanningDraggableComponent.Get(); }

    engine::WeakRef<game::SubScanningDraggableComponent> _subScanningDraggableComponent;
    engine::WeakRef<SubScanningPulsatorComponent> _pulsatorHint;
    engine::RoutineHandle _coroutine;
    // Not used.
    engine::Sequence _sequence;
};

}  // namespace Core::System::ModuleTools::ScanningModule
