#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"

namespace Core::System::ModuleTools::ScanningModule {

// The idle scanner's pulse: two endless loops on the scanner, a double swell with a pause (the whole loop eased
// in-out sine) and a bob up and down from where it stands (eased in sine). A press on the scanner stops both;
// killed, they put the scanner back to scale 1 and to the bob's start height at the next tween update.
class SubScanningPulsatorComponent : public game::AbstractSubModuleComponent {
public:
    // Scene values
    // Height of the bob.
    float _moveOffset = 0.2f;
    // The scanner's scale at the top of a swell.
    engine::Vec3 _size{1.15f, 1.15f, 1};
    // Four times the seconds of one half-swell.
    float _sizeAnimationDuration = 1;
    // Seconds of one bob, up and down.
    float _moveAnimationDuration = 1.6f;

    // Fetches the scanner from the parts registry; its presses stop the pulse.
    void Initialize();
    // Restarts both loops, the bob from the scanner's height now.
    void StartAnimation();
    void StopAnimations();
    // Both loops killed and the scanner's presses emptied of every handler.
    void Clear() override;

private:
    game::SubScanningDraggableComponent* Scanner() const { return _scanningDraggableComponent.Get(); }

    engine::Sequence _sizeSequence;
    engine::Sequence _moveSequence;
    engine::WeakRef<game::SubScanningDraggableComponent> _scanningDraggableComponent;
};

}  // namespace Core::System::ModuleTools::ScanningModule
