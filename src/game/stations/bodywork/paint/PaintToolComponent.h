#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "game/stations/bodywork/kit/RevealToolComponent.h"
#include "game/stations/bodywork/paint/SubPaintCollideActionController.h"
#include "game/stations/bodywork/paint/SubPaintToolComponent.h"
#include "game/stations/bodywork/paint/SubPaintToolHintComponent.h"
#include "game/stations/bodywork/paint/SubPaintToolPulsatorComponent.h"

namespace game {

// The spray can's step (RevealToolComponent): its masks drop at _maskInstantiatePoint in one of the splash shapes,
// each progress point of this run that its trigger touches counts once (a point left on the car by an earlier run
// counts for nothing), and its first-time line "PaintVoice" comes a second after the can has arrived.
class PaintToolComponent : public RevealToolComponent {
public:
    PaintToolComponent();

    // Scene values
    // The splash shapes; each dropped mask takes one at random.
    std::vector<const engine::Sprite*> _paintSprites;
    engine::WeakRef<engine::Transform> _maskInstantiatePoint;

    // The entrance of the can and its task.
    void ShowPaintTool() { ShowTool(); }
    SubPaintToolComponent* PaintTool() const { return _subPaintToolComponent.Get(); }
    // The can's transform; null while the part is missing. Valid within the current call.
    engine::Transform* GetToolTransform() const;

protected:
    void FetchParts(SubModuleProvider& parts) override;
    RevealToolPart* Tool() const override { return _subPaintToolComponent.Get(); }
    RevealToolPulse* Pulse() const override { return _subPaintToolPulsatorComponent.Get(); }
    RevealToolHint* Hint() const override { return _subHintPaintTool.Get(); }
    void HookTargets() override;
    void UnhookTargets() override;
    void SetTargetsActive(bool active) override;
    void StopTargets() override { SetTargetsActive(false); }
    int TargetCount() const override;
    engine::Vec3 MaskPoint() const override;
    void DressMask(engine::SpriteMask& mask) override;

private:
    void OnPointTouched(SubPaintProgressPointComponent& point);
    bool OfThisRun(const SubPaintProgressPointComponent& point) const;

    engine::WeakRef<SubPaintToolComponent> _subPaintToolComponent;
    engine::WeakRef<SubPaintToolHintComponent> _subHintPaintTool;
    engine::WeakRef<SubPaintToolPulsatorComponent> _subPaintToolPulsatorComponent;
    engine::WeakRef<SubPaintCollideActionController> _subPaintCollideActionController;
};

}  // namespace game
