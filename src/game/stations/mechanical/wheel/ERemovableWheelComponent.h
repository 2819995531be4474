#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelModel.h"

namespace game {

// The close-up window of the car's broken wheel, with the wheel's bolt group. The wheel steps slide it in, grow it
// open from its anchor, send it away or shrink it. It stays active once shown: a closed window is off-screen or of
// zero size. Callbacks are optional; times are seconds.
//
// Each opening or closing stores a new sequence in _sequence without killing one still running, so the last one
// started is the one Clear kills.
class ERemovableWheelComponent : public AbstractEntityComponent {
public:
    // Scene values
    ERemovableWheelModel RemovableWheelModel;
    engine::WeakRef<engine::GameObject> _removeWindowModel;
    // The anchor the window grows from.
    engine::WeakRef<engine::Transform> _startPos;
    // The open position, where a close by moving goes, and where a slide-in starts (world points).
    engine::Vec3 _targetPos;
    engine::Vec3 _targetEnd;
    engine::WeakRef<engine::GameObject> _wheel;
    engine::WeakRef<engine::SpriteMask> _mask;
    // Lifted 50 orders above the scene while the window slides in; the mask's front order with them.
    std::vector<engine::WeakRef<engine::SpriteRenderer>> _renderer;
    engine::WeakRef<engine::SpriteMask> _maskRenderer;
    engine::Vec3 _targetMove;

    // Shows the window at scale 0 (at the anchor when `target`, else at local _targetPos), sets its mask and wheel,
    // then grows it to scale 1 while it moves to _targetPos, the whole eased in-sine. However the sequence ends (at
    // its end or killed), the window is left at scale 1.
    void OpenWheelWindow(std::function<void()> onComplete, float time, bool enableWheel, bool target, bool mask);
    // With `target`, moves the window to _targetEnd with `ease` after `delay` (calling onDelay at that point), taking
    // `trans` along as its child; however that ends, the window is left at scale 0 and at local _targetEnd. Without
    // `target`, shrinks it to scale 0 and leaves it so. onComplete comes at the end.
    void CloseWheelWindow(std::function<void()> onComplete, std::function<void()> onDelay, float time,
                          engine::Transform* trans, float delay, bool target, const engine::Ease& ease);
    // Shows the window and its wheel at _targetMove and slides it to _targetPos (out-back) with its renderers lifted
    // 50 orders; at the end they are lowered again and onComplete is called.
    void MovingWheelWindow(std::function<void()> onComplete, float time);
    void DisableWheel();
    void Clear();

    // The window's running tween; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    void LiftRenderers(int orders);

    engine::Sequence _sequence;
};

}  // namespace game
