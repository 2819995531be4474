/*
 * Turns input and frame time into Show and Stop steps; the showing flag holds back a second Show
 * until input or the owner clears it.
 */
#include "game/SystemCore/Scripts/Core/Utils/IdleWatch.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

namespace game {

bool IdleWatch::InputHeld() {
    using engine::Input;
    return Input::GetAxisRaw("Horizontal") != 0 || Input::GetAxisRaw("Vertical") != 0 ||
           Input::GetAxisRaw("Mouse X") != 0 || Input::GetAxisRaw("Mouse Y") != 0 || Input::AnyKey();
}

IdleWatch::Step IdleWatch::Tick(bool input, float deltaTime, float timeBeforeShowing) {
    if (input) {
        bool wasShowing = _showTutor;
        _showTutor = false;
        _currentTime = 0;
        return wasShowing ? Step::Stop : Step::Idle;
    }
    // With a threshold of 5 and frames of 0.5 s, the tenth idle frame brings the sum to 5 and
    // returns Show.
    _currentTime += deltaTime;
    if (_currentTime < timeBeforeShowing || _showTutor) return Step::Idle;
    _showTutor = true;
    _currentTime = 0;
    return Step::Show;
}

IdleWatch::Step IdleWatch::Tick(float timeBeforeShowing) {
    return Tick(InputHeld(), engine::Time::DeltaTime(), timeBeforeShowing);
}

}  // namespace game
