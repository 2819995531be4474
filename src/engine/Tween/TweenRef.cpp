/*
 * Looks a tween up by id on each operation and forwards the request, so a handle can outlive its
 * tween without dangling. Queries and settings go through Get, which also accepts nested tweens,
 * while Kill, Complete, Pause and Play go through GetControllable, which turns those away. A
 * setting therefore still reaches a nested tween, and the tween itself decides whether to refuse
 * it.
 */
#include "engine/Tween/TweenRef.h"

#include <utility>

#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweener.h"

namespace engine {

Tweener* TweenRef::Get() const {
    if (!_id) return nullptr;
    TweenManager* manager = TweenManager::Current();
    Tweener* tween = manager ? manager->Resolve(_id) : nullptr;
    return tween && !tween->IsDead() ? tween : nullptr;
}

Tweener* TweenRef::GetControllable() const {
    Tweener* tween = Get();
    return tween && !tween->IsNested() ? tween : nullptr;
}

bool TweenRef::IsActive() const {
    Tweener* tween = Get();
    // Liveness is checked on the root, so a nested tween is judged together with its whole
    // sequence. A suspended tween still counts as active.
    return tween && tween->Manager().Check(tween->Root()) != Liveness::Gone;
}

bool TweenRef::IsPlaying() const {
    Tweener* tween = Get();
    // IsActive comes first because it is false for a null tween, which makes the dereferences
    // after it valid. The root supplies the pause state, but a nested tween that reached its own
    // end is not playing even while its sequence runs on.
    return IsActive() && tween->Root().IsPlaying() && !tween->IsComplete();
}

bool TweenRef::IsComplete() const {
    Tweener* tween = Get();
    return tween && tween->IsComplete();
}

float TweenRef::Elapsed() const {
    Tweener* tween = Get();
    return tween ? static_cast<float>(tween->Elapsed()) : 0.0f;
}

void TweenRef::Kill(bool complete) const {
    if (complete) {
        Complete();
    } else if (Tweener* tween = GetControllable()) {
        tween->Kill();
    }
}

void TweenRef::Complete() const {
    if (Tweener* tween = GetControllable()) tween->Complete();
}

void TweenRef::Pause() const {
    if (Tweener* tween = GetControllable()) tween->Pause();
}

void TweenRef::Play() const {
    if (Tweener* tween = GetControllable()) tween->Play();
}

void TweenRef::DoSetEase(const Ease& ease) const {
    if (Tweener* tween = Get()) tween->SetEase(ease);
}

void TweenRef::DoSetLoops(int loops, LoopType type) const {
    if (Tweener* tween = Get()) tween->SetLoops(loops, type);
}

void TweenRef::DoSetDelay(float delay) const {
    if (Tweener* tween = Get()) tween->SetDelay(delay);
}

void TweenRef::DoSetRelative(bool relative) const {
    if (Tweener* tween = Get()) tween->SetRelative(relative);
}

void TweenRef::DoSetUpdate(bool unscaledTime) const {
    if (Tweener* tween = Get()) tween->SetUnscaled(unscaledTime);
}

void TweenRef::DoSetCallback(int event, std::function<void()> fn) const {
    if (Tweener* tween = Get()) tween->SetCallback(static_cast<TweenEvent>(event), std::move(fn));
}

}  // namespace engine
