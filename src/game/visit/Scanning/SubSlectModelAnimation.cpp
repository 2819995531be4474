/*
 * Plays the highlight as one sequence per ring, each kept in _rings so that Clear can cut it, with
 * the third ring's end closing the run for all three.
 */
#include "game/visit/Scanning/SubSlectModelAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"

namespace game {

void SubSlectModelAnimation::PlayAnimation(std::function<void()> onComplete) {
    if (!IsUsed) return;
    auto [one, two, three] = Rings();
    if (one) _rings[0] = Lock(*one, 1, 0.7f);
    if (two) _rings[1] = Lock(*two, 1, 0.7f);
    if (!three) return;
    // At 0.6 s Clear cuts the first two rings, whose fade lasts 0.7 s and shrink 1 s. It runs
    // before onComplete, so the callback finds the rings already reset.
    _rings[2] = Lock(*three, 0.6f, 0.6f).OnComplete([this, onComplete] {
        Clear();
        if (onComplete) onComplete();
    });
}

engine::Sequence SubSlectModelAnimation::Lock(engine::SpriteRenderer& ring, float scaleSeconds, float fadeSeconds) {
    ring.GetGameObject().SetActive(true);
    engine::WeakRef<engine::GameObject> object = &ring.GetGameObject();
    return engine::Sequence::Create(*this)
        .Append(engine::Tween::Scale(*this, ring.GetTransform(), 0, scaleSeconds))
        .Join(engine::Tween::Fade(*this, ring, 1, fadeSeconds))
        .AppendCallback([object] {
            if (engine::GameObject* shown = object.Get()) shown->SetActive(false);
        });
}

void SubSlectModelAnimation::Clear() {
    ClearRings(0);
}

}  // namespace game
