#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"

namespace engine {
class Component;
}

namespace game {

class AudioSystemProvider;
class ERemovableWheelComponent;
class SubModuleProvider;

// What the wheel station's later steps (old wheel, new wheel, bolts) share at their start and end.
struct WheelStepStart {
    // The module's step component T when it is registered there and its Play is set, else null: the later step
    // then follows it (the chained path). Valid within the current call.
    template <class T>
    static T* Played(const AbstractModuleModel* module) {
        ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
        T* step = components ? components->GetModuleComponent<T>() : nullptr;
        return step && step->Play ? step : nullptr;
    }

    // The step's dimmer: at full strength at once when chained, else fading in.
    static void SetDimmer(const SubModuleProvider* parts, bool chained);
    // The step's dimmer off: faded out over 1 s (`fade`, when the dimmer is in use) or at once, eased out-expo.
    static void EndDimmer(const SubModuleProvider* parts, bool fade);
    // The jack copy of the step's parts posed from the jack step (or at zero) and shown.
    static void ShowJackCopy(const AbstractModuleModel* module, const SubModuleProvider* parts);
    // Chained: the window stays open, its own wheel is hidden and onOpen runs inside the call. Standalone: the
    // window grows open from its anchor in 1.5 s, its own wheel hidden, and onOpen follows.
    static void OpenWindow(ERemovableWheelComponent* window, bool chained, std::function<void()> onOpen);
    // The conveyor's delivery: the loop source plays the platform sound once, quietly, and the belt runs; its end
    // stops the loop source.
    static void RunConveyorBelt(AudioSystemProvider* audio, const SubModuleProvider* parts);
};

// The idle pulse of a waiting wheel: its scale to `peak` and back to `rest` twice (0.2 s each), a 1.5 s rest; the
// whole eased in-out sine, looped endlessly, each loop afresh. Killed, the scale is `rest` at once. Hold the
// sequence to kill it.
engine::Sequence WheelPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 rest, engine::Vec3 peak);

}  // namespace game
