#pragma once

#include <array>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Utils/RefusalWait.h"
#include "game/timer/GameButton.h"

namespace Tolmar::Timer {

class ActionsAfterTimer;
class TimerButtonAndIndicator;

// The timer's own captcha for parents: it names two digits 1 to 9 as words in the device's language, and a reader
// who taps them in that order on the digit keys passes. A right answer hands over to what opened the captcha (the
// timer button's opening broadcasts "timerWindowOnOff"); a wrong second digit closes it, and the next opening
// draws new digits. As at the parental gate, each wrong answer makes the captcha wait longer before it takes
// answers again (RefusalWait: 2 s doubling to 60 s, reset by a pass).
class ParentControl2 : public engine::Component, public engine::Singleton<ParentControl2> {
public:
    // Scene values
    engine::WeakRef<engine::Image> _darker;
    engine::WeakRef<engine::GameObject> _parentControlWindow;
    // Hidden while the captcha is open.
    engine::WeakRef<TimerButtonAndIndicator> _buttonAndIndicator;
    // Its block layer shows again whenever the captcha closes.
    engine::WeakRef<ActionsAfterTimer> _actionsAfterTimer;
    engine::WeakRef<engine::Text> _taskText;
    // The first and the second digit tapped.
    std::array<engine::WeakRef<engine::Text>, 2> _answerTexts;
    std::array<int, 2> _rightAnswer{};
    // The wait after wrong answers, shown on the task text, its title and the keypad.
    engine::WeakRef<game::RefusalWait> _refusalWait;

    // The first captcha claims the single instance; a later copy destroys its own object. The task is drawn when
    // a wait after wrong answers is over.
    void Awake() override;

    GameButton GameButtons() const { return _gameButton; }
    bool ParentControlWindowIsActive() const { return _parentControlWindowIsActive; }

    // The close control's binding: the same as ParentControlOnOff(GameButton::none).
    void ParentControlOnOff();
    // Opens the captcha with a new task for `gameButton`, or closes it and forgets the answers.
    void ParentControlOnOff(GameButton gameButton);
    // A digit key's press. A first digit of 0 counts as none; while the captcha waits nothing counts.
    void ClickOnAnswer(int cellNumber);
    // Draws the two digits and writes their words.
    void CalculateTask();

private:
    void Open(GameButton gameButton);
    void Close();
    void WrongAnswer(int cellNumber);
    void SetAnswerText(size_t index, const std::string& text);
    static void PlayClick();

    std::array<std::string, 2> _taskTexts;
    GameButton _gameButton = GameButton::none;
    bool _parentControlWindowIsActive = false;
    // 0: no first digit yet.
    int _firstAnswerValue = 0;
};

}  // namespace Tolmar::Timer
