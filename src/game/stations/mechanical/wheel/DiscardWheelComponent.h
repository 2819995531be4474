#pragma once

#include <functional>

#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class EDiscardWhellDragModel;

// The wheel station's third step: the old wheel lies in the close-up window, a scrap chest slides in, and the
// child drags the wheel into it. The wheel jumps in (a support line and a clank at 0.3 s), the chest slides out,
// and the step ends. Chained after the wrench step (its Play set) the window and the dimming are kept; standalone
// the window grows open and the dimmer fades in first. Its parts: the pulse hint, the dimmer, the jack copy, the
// chest's slide and lid.
class DiscardWheelComponent : public StationStepComponent {
public:
    void StartModule();
    void VoiceBegine();
    void CompleteLogic();
    // Play off, the view hidden, the wheel's handlers unhooked and the wheel forgotten, the parts cleared.
    void Clear() override;

    void SetPulsar();
    void EndPulsar();
    void SetGarbageMove(std::function<void()> onComplete);
    void EndGarbageMove(std::function<void()> onComplete);
    void SetOpenChest();

private:
    void OnOpen();
    void OnChestOut();
    void WheelInChest();
    void WheelMissed();

    engine::WeakRef<EDiscardWhellDragModel> _wheel;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
