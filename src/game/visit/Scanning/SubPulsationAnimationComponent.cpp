/*
 * Plays one pulse by giving each ring its own timed sequence, with a separate timer beside them
 * that ends the pulse. The timer, not the rings, clears everything and calls back, so a missing
 * ring does not hold up the callback.
 */
#include "game/visit/Scanning/SubPulsationAnimationComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

// Must not be shorter than the last ring's run, which starts at 0.6 s and swells for 1 s; Clear
// would cut it.
constexpr float kPulseSeconds = 1.6f;

}  // namespace

void SubPulsationAnimationComponent::PlayAnimation(std::function<void()> onComplete) {
    if (!IsUsed) return;
    auto [one, two, three] = Rings();
    // Each ring's hide time is its start plus its swell: 0.2 + 1.2 = 1.4 s for the second.
    _rings[0] = Swell(one, 0, 4.5f, 0, 1.4f, 1.4f);
    _rings[1] = Swell(two, 0.2f, 4, 0.2f, 1.2f, 1.4f);
    _rings[2] = Swell(three, 0.6f, 3.5f, 0.4f, 1, 1.6f);
    _sequence = engine::Sequence::Create(*this).AppendInterval(kPulseSeconds).OnComplete([this, onComplete] {
        // Clearing comes before the callback, so a pulse started by the callback is not cut.
        Clear();
        if (onComplete) onComplete();
    });
}

engine::Sequence SubPulsationAnimationComponent::Swell(engine::SpriteRenderer* ring, float at, float scale, float alpha,
                                                       float seconds, float hideAt) {
    if (!ring) return {};
    engine::WeakRef<engine::GameObject> object = &ring->GetGameObject();
    auto show = [object](bool shown) {
        return [object, shown] {
            if (engine::GameObject* o = object.Get()) o->SetActive(shown);
        };
    };
    return engine::Sequence::Create(*this)
        .InsertCallback(at, show(true))
        .Insert(at, engine::Tween::Scale(*this, ring->GetTransform(), scale, seconds))
        .Insert(at, engine::Tween::Fade(*this, *ring, alpha, seconds))
        .InsertCallback(hideAt, show(false));
}

void SubPulsationAnimationComponent::Clear() {
    _sequence.Kill();
    ClearRings(1);
}

}  // namespace game
