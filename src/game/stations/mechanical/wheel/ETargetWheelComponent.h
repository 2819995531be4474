#pragma once

#include <array>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

class EBoltHoleComponent;

// The outline on the hub in the close-up window that the new wheel is dropped onto: the wheel's outline (renderer
// 0) and, for hole i of the new wheel, its marker (2i + 1) and hole (2i + 2). Its circle collider is the drop
// target and its radius the drop radius; collider and renderers are switched on and off together, so the target
// exists only while it blinks.
class ETargetWheelComponent : public AbstractEntityComponent {
public:
    static constexpr int kRenderers = 9;

    // Scene values
    std::vector<engine::WeakRef<engine::SpriteRenderer>> _renderer;
    engine::WeakRef<engine::CircleCollider2D> _collider;
    // Local rest position.
    engine::Vec3 _startPos;

    float Radius() const;
    void SetCollider(bool enable);
    // Back at _startPos, the hole renderers showing the holes of `list` (in order), switched off, and every renderer
    // fading to alpha `fade` over `time`.
    void SetBeginFade(float time, float fade, const std::vector<EBoltHoleComponent*>& list);
    // Switched on and blinking: every renderer at alpha `fadeEnd` at once, then to `fadeStart` and back over `time`
    // each, in-sine, looped. When renderer 0's blink is killed the outline switches off.
    void SetFade(float time, float fadeStart, float fadeEnd);
    // Switched off, every blink killed.
    void Clear();

    const engine::Sequence& Blink(int index) const { return _sequence[static_cast<size_t>(index)]; }

private:
    engine::SpriteRenderer* Renderer(int index) const;

    std::array<engine::Sequence, kRenderers> _sequence;
};

}  // namespace game
