#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// Brings a next slot to the shelf's centre after the slot standing there was fitted.
class SubShiftGridLineComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // A local position of the slots.
    engine::Vec3 _centerPos;

    // One of the ids still broken, drawn from the smallest one's position in `ids` to the end, and the first shown
    // slot in list order serving it (its main spot tested before its second) glides to the centre, taking no touch
    // during the glide. Nothing when `ids` is empty or no shown slot serves the id.
    virtual void ShiftElementGrid(const std::vector<engine::WeakRef<AbstractSubModuleComponent>>& slots,
                                  const std::vector<int>& ids);
    // The object glides to _centerPos (local) in 0.5 s; onComplete (when given) at the end.
    virtual void MoveAnimation(engine::GameObject& obj, std::function<void()> onComplete);
    // A glide under way is killed: the visit may be left during it.
    void Clear() override;

private:
    engine::Sequence _glide;
};

}  // namespace game
