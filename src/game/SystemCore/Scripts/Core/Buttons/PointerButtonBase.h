#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Buttons/ButtonAnimationState.h"
#include "game/SystemCore/Scripts/Core/Buttons/ButtonInfiniteAnimationState.h"

namespace game {

// A clickable UI button that can breathe endlessly between two factors of its start size and play a press
// animation. Each animation routine computes its step once, on its first frame (start scale x speed x that
// frame's time), and moves x and y of the scale by it every frame; z is left alone.
class PointerButtonBase : public engine::Component {
public:
    // Scene values
    ButtonInfiniteAnimationState _infiniteAnimationState = ButtonInfiniteAnimationState::disable;
    engine::Vec2 _infiniteScaleRange{0.95f, 1.05f};  // (min, max)
    float _infiniteAnimationSpeed = 10;              // hundredths; divided by 100 at start
    bool _playOnStart = true;
    bool _playOnEnable = false;
    ButtonAnimationState _animationState = ButtonAnimationState::disable;
    engine::Vec2 _scaleRange{0.95f, 1.05f};  // (min, max)
    float _animationSpeed = 10;              // hundredths; divided by 100 at start
    engine::Vec3 _startScale{1.2f, 1.2f, 1};
    bool _isScaled = false;

    // The click of the UI event system; what a tap does is the derived button's.
    void OnPointerClick(const engine::PointerEvent& eventData) override = 0;
    virtual void OnPointerClick() = 0;

    void OnEnable() override;
    void Start() override;

    virtual void PlayInfiniteAnimation();
    // Stops every animation routine; `rescaling` starts now on an active button, else on its next enabling.
    virtual void PlayInfiniteAnimation(ButtonInfiniteAnimationState state);
    virtual void PlayInfiniteAnimationOnEnable();
    // The press animation chosen by _animationState; nothing on an inactive button. The one-way states play once
    // until SetDefaultScale.
    virtual void PlaySelectedAnimation();
    virtual void SetDefaultScale();
    virtual void PlayAnimationScalingUp();

protected:
    virtual engine::Routine ReScaling();
    virtual engine::Routine ReScalingDownUp();
    virtual engine::Routine ReScalingUpDown();
    virtual engine::Routine ScalingUp();
    virtual engine::Routine ScalingDown();

private:
    float Step(float speed) const;
    // Adds `delta` to x and y of the scale; gives the new x.
    float Grow(float delta);
    bool IsActive() const;
};

}  // namespace game
