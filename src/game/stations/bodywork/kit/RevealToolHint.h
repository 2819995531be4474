#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/bodywork/kit/RevealHintPass.h"
#include "game/stations/bodywork/kit/RevealToolPart.h"
#include "game/stations/bodywork/kit/RevealToolPulse.h"

namespace game {

// The hint paw of a reveal tool waiting at its place. After Pass().Delay the paw shows up at the start of its path
// with a ghost copy of the tool, taps ("Click_1"), kills the tool's pulse, waits 0.5 s, then drags the ghost along
// the path in Pass().Duration; it then hides, the pulse starts again, and all of it starts over. onTutor runs at
// each appearance. The tool's press stops it (the hint subscribes to OnDragStart); a tool found held at the
// appearance or during the pass hides the paw and ends the hint until the next StartAnimation.
class RevealToolHint : public AbstractSubModuleComponent {
public:
    // Run each time the paw shows up; set by the tool component, kept by Clear.
    std::function<void()> onTutor;

    // Takes the tool and the pulse parts from this part's registry, stops on the tool's press and starts.
    void Initialize();
    // Stops a running hint and starts a new one.
    void StartAnimation();
    // Hides the paw and stops the hint.
    void StopAnimation();
    // StopAnimation, and the tool's press no longer reaches this hint.
    void Clear() override;

    bool Running() const;

protected:
    virtual RevealHintPass& Pass() = 0;
    // The ghost copy of the tool that travels with the paw, or null.
    virtual engine::Transform* Ghost() const = 0;
    // The registry's tool and pulse parts, or null. Valid within the current call.
    virtual RevealToolPart* FindTool() const = 0;
    virtual RevealToolPulse* FindPulse() const = 0;
    // At each appearance, before the paw shows: the ghost takes the tool's current look.
    virtual void DressGhost(RevealToolPart& /*tool*/) {}
    // Whether a held tool is looked for right after the delay, before anything shows (else after the paw shows).
    virtual bool TestDragFirst() const { return false; }

private:
    engine::Routine Hint();
    // The paw shows up; false when the hint ends here.
    bool Appear();
    // One frame of the pass at parameter t; false when the hint ends here.
    bool Follow(float t);
    void ShowBody(bool shown);
    bool ToolHeld() const;

    engine::WeakRef<RevealToolPart> _tool;
    engine::WeakRef<RevealToolPulse> _pulse;
    engine::RoutineHandle _coroutine;
};

}  // namespace game
