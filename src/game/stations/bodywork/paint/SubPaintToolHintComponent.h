#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/bodywork/kit/RevealToolHint.h"
#include "game/stations/bodywork/paint/TutorHintAnimationInfo.h"

namespace game {

// The spray can's hint paw (RevealToolHint), a part of PaintToolComponent. Its ghost can shows the colour patch
// the can shows at each appearance of the paw.
class SubPaintToolHintComponent : public RevealToolHint {
public:
    // Scene values
    PaintTools::TutorHintAnimationInfo _animationInfo;
    // The colour patch of the ghost can.
    engine::WeakRef<engine::SpriteRenderer> _toolColorSprite;

protected:
    RevealHintPass& Pass() override { return _animationInfo; }
    engine::Transform* Ghost() const override { return _animationInfo.PaintToolCopyTransform.Get(); }
    RevealToolPart* FindTool() const override;
    RevealToolPulse* FindPulse() const override;
    void DressGhost(RevealToolPart& tool) override;
};

}  // namespace game
