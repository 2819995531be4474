#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/WashStageComponent.h"

namespace game {

// A wash stage over targets of type TTarget (the car's foam points, the air-gun targets): the targets it took on at
// its start, cleared and forgotten by its Clear.
template <class TTarget>
class WashTargetStage : public WashStageComponent {
protected:
    void ClearTargets() override {
        for (const auto& ref : _pointList) {
            if (TTarget* target = ref.Get()) target->Clear();
        }
        _pointList.clear();
    }

    std::vector<engine::WeakRef<TTarget>> _pointList;
};

}  // namespace game
