/*
 * Animates the close-up window: it grows open, shrinks or slides away, or slides in with its
 * wheel. Each of these stores its tweens in _sequence, which Clear kills, and reports its end
 * through onComplete. Without a window they return at once and call no callback, so a caller
 * waiting for one needs the window to exist.
 */
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

namespace {

void Call(const std::function<void()>& fn) {
    // An empty callback is allowed; calling an empty std::function would throw.
    if (fn) fn();
}

}  // namespace

void ERemovableWheelComponent::OpenWheelWindow(std::function<void()> onComplete, float time, bool enableWheel,
                                               bool target, bool mask) {
    engine::GameObject* window = _removeWindowModel.Get();
    if (!window) return;
    engine::Transform& t = window->GetTransform();
    window->SetActive(true);
    t.SetLocalScale({0, 0, 0});
    // With target set the window grows out of the anchor's spot and travels to _targetPos as it
    // grows. If the anchor is missing, it sets off from wherever it stands.
    if (target) {
        if (engine::Transform* anchor = _startPos.Get()) t.SetPosition(anchor->Position());
    } else {
        t.SetLocalPosition(_targetPos);
    }
    if (engine::SpriteMask* m = _mask.Get()) m->SetEnabled(mask);
    if (engine::GameObject* wheel = _wheel.Get()) wheel->SetActive(enableWheel);
    // The kill handler may run after the window is gone, so it holds a weak reference and checks
    // it.
    engine::WeakRef<engine::Transform> ref = &t;
    // Growth and travel run together for the same time. The kill handler sets full scale, so an
    // interrupted opening does not leave a half-grown window.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, 1.0f, time))
                    .Join(engine::Tween::Move(*this, t, _targetPos, time))
                    .SetEase(engine::Ease::InSine)
                    .OnComplete([onComplete = std::move(onComplete)] { Call(onComplete); })
                    .OnKill([ref] {
                        if (engine::Transform* w = ref.Get()) w->SetLocalScale({1, 1, 1});
                    });
}

void ERemovableWheelComponent::CloseWheelWindow(std::function<void()> onComplete, std::function<void()> onDelay,
                                                float time, engine::Transform* trans, float delay, bool target,
                                                const engine::Ease& ease) {
    engine::GameObject* window = _removeWindowModel.Get();
    if (!window) return;
    engine::Transform& t = window->GetTransform();
    engine::WeakRef<engine::Transform> ref = &t;
    // This way the window shrinks on the spot, and onDelay, trans, delay and ease play no part.
    if (!target) {
        _sequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Scale(*this, t, 0.0f, time))
                        .AppendCallback([onComplete = std::move(onComplete)] { Call(onComplete); })
                        .OnKill([ref] {
                            if (engine::Transform* w = ref.Get()) w->SetLocalScale({0, 0, 0});
                        });
        return;
    }
    // As a child of the window, trans is carried along when it slides away; it is not handed back
    // here.
    if (trans) trans->SetParent(&t);
    engine::Vec3 end = _targetEnd;
    // With delay 0.5 and time 1, onDelay runs at 0.5 s and onComplete at 1.5 s. The kill handler
    // hides the window by zero scale and leaves the object active.
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(delay)
                    .AppendCallback([onDelay = std::move(onDelay)] { Call(onDelay); })
                    .Append(engine::Tween::Move(*this, t, end, time).SetEase(ease))
                    .AppendCallback([onComplete = std::move(onComplete)] { Call(onComplete); })
                    .OnKill([ref, end] {
                        engine::Transform* w = ref.Get();
                        if (!w) return;
                        w->SetLocalScale({0, 0, 0});
                        w->SetLocalPosition(end);
                    });
}

void ERemovableWheelComponent::MovingWheelWindow(std::function<void()> onComplete, float time) {
    engine::GameObject* window = _removeWindowModel.Get();
    if (!window) return;
    engine::Transform& t = window->GetTransform();
    t.SetPosition(_targetMove);
    window->SetActive(true);
    if (engine::GameObject* wheel = _wheel.Get()) wheel->SetActive(true);
    // Raises the window for the slide; the callback takes the same 50 off again. A sprite at order
    // 10 slides at 60 and returns to 10, so the two numbers must match.
    LiftRenderers(50);
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, t, _targetPos, time).SetEase(engine::Ease::OutBack))
                    .AppendCallback([this, onComplete = std::move(onComplete)] {
                        // Lowered before onComplete, so the caller's code finds the usual orders.
                        LiftRenderers(-50);
                        Call(onComplete);
                    });
}

void ERemovableWheelComponent::LiftRenderers(int orders) {
    for (const auto& ref : _renderer) {
        if (engine::SpriteRenderer* r = ref.Get()) r->SetSortingOrder(r->SortingOrder() + orders);
    }
    // The mask's front order shifts by the same amount, keeping its place relative to the sprites.
    if (engine::SpriteMask* mask = _maskRenderer.Get()) mask->SetFrontSortingOrder(mask->FrontSortingOrder() + orders);
}

void ERemovableWheelComponent::DisableWheel() {
    if (engine::GameObject* wheel = _wheel.Get()) wheel->SetActive(false);
}

void ERemovableWheelComponent::Clear() {
    // Also runs the kill handlers, so a window caught while opening ends at full scale and one
    // caught while closing at zero.
    _sequence.Kill();
}

}  // namespace game
