#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"

namespace Tolmar::Timer {

// The timer button on the game screen, shown while the block is on, and the radial indicator of the rest time.
class TimerButtonAndIndicator : public engine::Component {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Image> _timerVisual;

    void EnableTimerIndicator();
    void DisableTimerIndicator();
    // Allows the button and shows it.
    void ShowButton();
    // Shows the button only while it is allowed.
    void TryShowButton();
    // Forbids the button and hides it; it stays hidden until ShowButton.
    void HideButton();
    void TryHideButton();

private:
    bool _buttonCanShow = true;
};

}  // namespace Tolmar::Timer
