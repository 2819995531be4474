#pragma once

#include "game/stations/bodywork/derust/TutorHintAnimationInfo.h"
#include "game/stations/bodywork/kit/RevealToolHint.h"

namespace game {

// The grinder's hint paw (RevealToolHint), a part of DerustToolComponent. A grinder found held right after the
// pause ends the hint before anything shows, and before onTutor speaks.
class SubDerustToolHintComponent : public RevealToolHint {
public:
    // Scene values
    DerustTools::TutorHintAnimationInfo _animationInfo;

protected:
    RevealHintPass& Pass() override { return _animationInfo; }
    engine::Transform* Ghost() const override { return _animationInfo.DerustToolCopyTransform.Get(); }
    RevealToolPart* FindTool() const override;
    RevealToolPulse* FindPulse() const override;
    bool TestDragFirst() const override { return true; }
};

}  // namespace game
