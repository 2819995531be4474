#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"
#include "game/timer/IndicatorColor.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tolmar::Timer {

class ActionsAfterTimer;
class ParentControl2;

// The timer button on the game screen, shown while the block is on, and the radial indicator of the rest time,
// which turns orange and then red as the time runs out. It must start before the timer engine counts, because it
// takes the indicator's own colour as the colour of a fresh start.
class TimerButtonAndIndicator : public engine::Component {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Image> _timerVisual;
    // Has the trigger "Jump", fired when the indicator changes colour.
    engine::WeakRef<engine::Animator> _animator;
    // The captcha the button opens.
    engine::WeakRef<ParentControl2> _parentControl;
    engine::WeakRef<ActionsAfterTimer> _actionsAfterTimer;
    engine::Color _orange{1, 0.6f, 0.1f, 1};
    engine::Color _red{0.9f, 0.15f, 0.1f, 1};

    void Start() override;

    // The button's binding: the parents' captcha opens for the timer window, over a hidden block layer.
    void ClickOnTimerButton();

    void EnableTimerIndicator();
    void DisableTimerIndicator();
    // The share of the time left: below 0.33 the indicator turns orange, below 0.2 red, each change with a jump.
    void SetFillAmount(float amount);
    // Back to the indicator's starting colour, without a jump.
    void SetDefaultColor();
    // Allows the button and shows it.
    void ShowButton();
    // Shows the button only while it is allowed.
    void TryShowButton();
    // Forbids the button and hides it; it stays hidden until ShowButton.
    void HideButton();
    void TryHideButton();

private:
    void Jump();

    IndicatorColor _indicatorColor = IndicatorColor::green;
    engine::Color _defaultColor = engine::Color::White();
    bool _buttonCanShow = true;
};

}  // namespace Tolmar::Timer
