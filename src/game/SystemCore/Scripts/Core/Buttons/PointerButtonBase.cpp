/*
 * Animates a button's scale with per-frame routines. Start fixes the reference scale and the
 * speeds; the play methods then choose a routine, which moves the scale through Grow and compares
 * the new x with a bound taken from the start scale. Routines add to the current scale, so two
 * running together add up, and StopAllRoutines ends them all.
 */
#include "game/SystemCore/Scripts/Core/Buttons/PointerButtonBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace game {

void PointerButtonBase::OnEnable() {
    if (_playOnEnable) StartRoutine(ReScaling());
    // The request is used up by one enabling; later ones start nothing unless it is set again.
    _playOnEnable = false;
}

void PointerButtonBase::Start() {
    // Divides the field itself, so 10 becomes 0.1, and a speed assigned after Start is used as it
    // is.
    _animationSpeed /= 100;
    _infiniteAnimationSpeed /= 100;
    // Must be read before any animation moves the scale, since steps and bounds derive from it.
    _startScale = GetTransform().LocalScale();
    if (_playOnStart && _infiniteAnimationState != ButtonInfiniteAnimationState::disable) {
        PlayInfiniteAnimation(_infiniteAnimationState);
    }
}

void PointerButtonBase::PlayInfiniteAnimation() { PlayInfiniteAnimation(_infiniteAnimationState); }

void PointerButtonBase::PlayInfiniteAnimation(ButtonInfiniteAnimationState state) {
    // Comes before the state check, so passing disable works as a stop, for press animations too.
    StopAllRoutines();
    if (state != ButtonInfiniteAnimationState::rescaling) return;
    if (IsActive()) {
        StartRoutine(ReScaling());
    } else {
        _playOnEnable = true;
    }
}

void PointerButtonBase::PlayInfiniteAnimationOnEnable() { _playOnEnable = true; }

void PointerButtonBase::PlaySelectedAnimation() {
    if (!IsActive()) return;
    switch (_animationState) {
        case ButtonAnimationState::rescalingDownUp: StartRoutine(ReScalingDownUp()); break;
        case ButtonAnimationState::rescalingUpDown: StartRoutine(ReScalingUpDown()); break;
        case ButtonAnimationState::scalingUp:
            // A second run would start from the scaled size and grow past the bound, so the flag
            // blocks it until SetDefaultScale.
            if (_isScaled) break;
            _isScaled = true;
            StartRoutine(ScalingUp());
            break;
        case ButtonAnimationState::scalingDown:
            if (_isScaled) break;
            _isScaled = true;
            StartRoutine(ScalingDown());
            break;
        case ButtonAnimationState::disable: break;
    }
}

void PointerButtonBase::SetDefaultScale() {
    StopAllRoutines();
    _isScaled = false;
    GetTransform().SetLocalScale(_startScale);
}

void PointerButtonBase::PlayAnimationScalingUp() {
    if (IsActive()) {
        StartRoutine(ScalingUp());
    } else {
        _playOnEnable = true;
    }
}

bool PointerButtonBase::IsActive() const { return GetGameObject().ActiveInHierarchy(); }

// A start scale of 1, a speed of 0.1 and a frame of 0.02 seconds give a step of 0.002.
float PointerButtonBase::Step(float speed) const { return _startScale.x * speed * engine::Time::DeltaTime(); }

float PointerButtonBase::Grow(float delta) {
    engine::Vec3 s = GetTransform().LocalScale();
    s.x += delta;
    s.y += delta;
    GetTransform().SetLocalScale(s);
    return s.x;
}

// With start scale 1, step 0.002 and range 0.95 to 1.05, x falls for about 25 frames, then rises
// for about 50, and so on until the routine is stopped.
engine::Routine PointerButtonBase::ReScaling() {
    float step = Step(_infiniteAnimationSpeed);
    bool shrinking = true;
    while (true) {
        float x = Grow(shrinking ? -step : step);
        if (shrinking && x <= _startScale.x * _infiniteScaleRange.x) {
            shrinking = false;
        } else if (!shrinking && x >= _startScale.x * _infiniteScaleRange.y) {
            shrinking = true;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PointerButtonBase::ReScalingDownUp() {
    float step = Step(_animationSpeed);
    bool shrinking = true;
    bool done = false;
    while (!done) {
        float x = Grow(shrinking ? -step : step);
        if (shrinking && x <= _startScale.x * _scaleRange.x) shrinking = false;
        else if (!shrinking && x >= _startScale.x) done = true;
        co_await engine::NextFrame();
    }
}

engine::Routine PointerButtonBase::ReScalingUpDown() {
    float step = Step(_animationSpeed);
    bool growing = true;
    bool done = false;
    while (!done) {
        float x = Grow(growing ? step : -step);
        if (growing && x >= _startScale.x * _scaleRange.y) growing = false;
        else if (!growing && x <= _startScale.x) done = true;
        co_await engine::NextFrame();
    }
}

// Leaves the button at the upper bound; nothing here brings it back.
engine::Routine PointerButtonBase::ScalingUp() {
    float step = Step(_animationSpeed);
    bool done = false;
    while (!done) {
        done = Grow(step) >= _startScale.x * _scaleRange.y;
        co_await engine::NextFrame();
    }
}

engine::Routine PointerButtonBase::ScalingDown() {
    float step = Step(_animationSpeed);
    bool done = false;
    while (!done) {
        done = Grow(-step) <= _startScale.x * _scaleRange.x;
        co_await engine::NextFrame();
    }
}

}  // namespace game
