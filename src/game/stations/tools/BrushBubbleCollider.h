#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// On the brush head, beside its spray collider: counts the stage points inside the brush's trigger and tells
// the soap particles whether the brush touches foam (onComplete), is held off the foam (onDown) or rests (onUp).
class BrushBubbleCollider : public AbstractEntityComponent {
public:
    // Scene values
    // The brush's spray collider: enabled means the brush is held.
    engine::WeakRef<engine::Collider2D> _col;

    // Raised when the count drops to 0 while _col is enabled, when it drops to 0 while _col is disabled, and
    // whenever the count is set above 0.
    engine::Callback<> onDown;
    engine::Callback<> onUp;
    engine::Callback<> onComplete;

    int Effect() const { return _effect; }
    // Stores max(0, value), then raises onComplete for a value above 0, else onDown or onUp by _col's state.
    void SetEffect(int value);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    static bool IsStagePoint(const engine::Collider2D* other);

    int _effect = 0;
};

}  // namespace game
