/*
 * Builds sequences through handles, with the SequenceTweener itself held by the TweenManager.
 * Create registers that tweener, and the building calls then reach it through Builder(), which
 * refuses a sequence that has already advanced or is nested. Append, Join and Insert share Nest(),
 * which moves the child tween out of the manager and into the sequence. A refused call adds
 * nothing but still returns the handle, so a chain of calls can continue.
 */
#include "engine/Tween/Sequence.h"

#include <memory>
#include <utility>

#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Tween/SequenceTweener.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create(Component& owner) {
    TweenManager& manager = owner.GetEngine().Get<TweenManager>();
    return Sequence(manager.Add(std::make_unique<SequenceTweener>(manager, owner)));
}

SequenceTweener* Sequence::Builder() const {
    Tweener* tween = Get();
    if (!tween) return nullptr;
    if (tween->HasAdvanced() || tween->IsNested()) {
        Log::Error("Sequence: cannot add to a sequence that has started playing or is nested in another");
        return nullptr;
    }
    // Yields null if the tween is of another type, which callers treat just like a handle that no
    // longer resolves.
    return dynamic_cast<SequenceTweener*>(tween);
}

Sequence Sequence::Nest(Place place, float time, const TweenHandle& tween) const {
    SequenceTweener* sequence = Builder();
    if (!sequence) return *this;
    Tweener* nested = tween.IsEmpty() ? nullptr : sequence->Manager().Resolve(tween.Id());
    if (!nested || nested->IsDead()) return *this;
    // A sequence cannot contain itself, and a tween that is no longer fresh is rejected before
    // anything about it changes.
    if (nested == sequence || !nested->IsFresh()) {
        Log::Error("Sequence: only a fresh tween can be added to a sequence");
        return *this;
    }
    if (nested->Loops() < 0) {
        Log::Warning("Sequence: a nested tween with infinite loops plays one loop");
        nested->SetLoops(1, LoopType::Restart);
    }
    // Read before the child is added, so Append starts at the old end. `time` counts only for
    // Place::At, which is why Append and Join pass 0.
    const double at = place == Place::End         ? sequence->Duration()
                      : place == Place::LastStart ? sequence->LastStart()
                                                  : time;
    // Ownership moves only here, after every check, so a rejected tween stays with the manager.
    sequence->AddTween(at, sequence->Manager().TakeForNesting(*nested));
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    return Nest(Place::End, 0, tween);
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    return Nest(Place::LastStart, 0, tween);
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
    return Nest(Place::At, time, tween);
}

Sequence Sequence::AppendInterval(float duration) const {
    if (SequenceTweener* sequence = Builder()) sequence->AddInterval(duration);
    return *this;
}

Sequence Sequence::PrependInterval(float duration) const {
    if (SequenceTweener* sequence = Builder()) sequence->Prepend(duration);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (SequenceTweener* sequence = Builder()) sequence->AddCallback(sequence->Duration(), std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> fn) const {
    if (SequenceTweener* sequence = Builder()) sequence->AddCallback(time, std::move(fn));
    return *this;
}

}  // namespace engine
