#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Routine/Routine.h"
#include "game/stations/bodywork/derust/SubDerustCollideActionController.h"
#include "game/stations/bodywork/derust/SubDerustTool.h"
#include "game/stations/bodywork/derust/SubDerustToolHintComponent.h"
#include "game/stations/bodywork/derust/SubDerustToolPulsatorComponent.h"
#include "game/stations/bodywork/kit/RevealToolComponent.h"

namespace game {

// The grinder's step (RevealToolComponent). Its masks drop where its trigger is; each rust stain the trigger
// touches counts once, throws 50 sparks on each of _particles and fades. The first arrival on the device says
// "murkosh_polish_tutor" at once (the flag "DerustVoice"), later ones leave "murkosh_polish" to the hint paw. The
// completion runs once between two Initialize calls and stops the stains' reports; Clear runs it without ending
// the step when it has not run, so a cleared grinder is locked and flies off.
class DerustToolComponent : public RevealToolComponent {
public:
    DerustToolComponent();

    // Scene values
    // The sparks thrown at each stain.
    std::vector<engine::WeakRef<engine::ParticleSystem>> _particles;

    void Initialize(AbstractModuleModel* module) override;
    // The entrance of the grinder and its task.
    void ShowDerustTool() { ShowTool(); }
    // The grinder's transform; null while the part is missing. Valid within the current call.
    engine::Transform* GetDerustToolTransform() const;
    // The loop source plays the second grinding clip for 0.5 s, then the first again; a call during those 0.5 s
    // starts them over.
    void ChangeClipToTime();
    // RevealToolComponent::Clear, then the effects source stops and forgets its clip.
    void Clear() override;

    SubDerustTool* DerustTool() const { return _subDerustTool.Get(); }
    SubDerustCollideActionController* Trigger() const { return _subDerustCollideActionController.Get(); }

protected:
    void FetchParts(SubModuleProvider& parts) override;
    RevealToolPart* Tool() const override { return _subDerustTool.Get(); }
    RevealToolPulse* Pulse() const override { return _subDerustToolPulsatorComponent.Get(); }
    RevealToolHint* Hint() const override { return _subDerustToolHint.Get(); }
    void HookTargets() override;
    void UnhookTargets() override;
    void SetTargetsActive(bool active) override;
    void StopTargets() override { UnhookTargets(); }
    int TargetCount() const override;
    engine::Vec3 MaskPoint() const override;

private:
    void OnStainTouched(SubRustPointComponent& stain);
    engine::Routine WaitAndSelectDefaultClip();

    engine::WeakRef<SubDerustCollideActionController> _subDerustCollideActionController;
    engine::WeakRef<SubDerustTool> _subDerustTool;
    engine::WeakRef<SubDerustToolPulsatorComponent> _subDerustToolPulsatorComponent;
    engine::WeakRef<SubDerustToolHintComponent> _subDerustToolHint;
    bool _clipIsDefault = true;
    engine::RoutineHandle _waitAndSelectDefaultClip;
};

}  // namespace game
