#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/visit/Hose/SubScaningHoseRenderer.h"
#include "game/visit/Scanning/SubProgressBarComponent.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"
#include "game/visit/Scanning/SubScanningHintComponent.h"
#include "game/visit/Scanning/SubScanningLineAnimation.h"
#include "game/visit/Scanning/SubScanningPulsatorComponent.h"
#include "game/visit/Scanning/SubSlectModelAnimation.h"

namespace game {

// The scanning task, step 2 of the scanning stage: the child drags the scanner over the car until it has found
// CountBroken of the broken parts. Each find counts on the progress bar, beeps, plays the highlight, and 0.6 s
// later lets the scanner go on; after the last one the scanner flies away and the step ends inside that flight's
// end. The task has no time-out: it relies on the car listing CountBroken broken parts and on the highlight being
// in use.
class ScanningComponent : public AbstractModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<SubScaningHoseRenderer>> _subHoseRendererComponents;

    // Registers the parts, gives the scanner the car's broken parts as targets (drawing them at random when the
    // car has none marked) and shows their broken looks. The car, the scanner, the highlight, the scan line, the
    // pulse and the hint must be there; the progress bar may be missing.
    void Initialize(AbstractModuleModel* module) override;
    // The hoses off and hidden, the scanner hidden and inactive with no idle handler, every part cleared, the
    // counts back to 0.
    void Clear() override;

    // Starts the task: the first-time voice or the hint's voice, the scan line, the bar, the hoses, the pulse and
    // hint, and the scanner's flight in.
    void StartComponent();
    // Ends the task: the scanner leaves, then the hoses and the scanning view are hidden, the scan line stops and
    // the stage's step ends.
    virtual void CompleteComponentLogic();

    int SelectCount() const { return _selectCount; }
    int CountMaxSizeParts() const { return _countMaxSizeParts; }

private:
    void FetchParts();
    void SetTargets(EScanningBrokenItemListComponent& broken, EModelChangeComponent& looks);
    void Voice();
    void StartHint();
    // The scanner waits for the child: the pulse starts and the hint starts over.
    void Idle();
    // A target was found.
    void Found(int id);
    // The highlight of a find has played.
    void Rearm();
    void Left();
    engine::Transform* NextTarget() const;
    // Shows or hides the hoses, and with `switchLine` switches their lines on or off as well.
    void SetHoses(bool shown, bool switchLine);

    SubScanningDraggableComponent& Scanner() const;
    AbstractModuleModel& Module() const;

    engine::WeakRef<SubScanningDraggableComponent> _subScanningDraggable;
    engine::WeakRef<SubProgressBarComponent> _subProgress;
    engine::WeakRef<SubSlectModelAnimation> _subSelectAnimation;
    engine::WeakRef<SubScanningLineAnimation> _subLineAnimation;
    engine::WeakRef<Core::System::ModuleTools::ScanningModule::SubScanningPulsatorComponent> _scanningPulsatorComponent;
    engine::WeakRef<Core::System::ModuleTools::ScanningModule::SubScanningHintComponent> _subHintScanning;
    int _countMaxSizeParts = 0;
    int _selectCount = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    std::vector<VoiceKey> _scanTutorVoices;
};

}  // namespace game
