#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Utils/RefusalWait.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentNumberModel.h"

namespace game {

// The parental gate in front of the settings panel and the play-time timer: it names two digits in words, and
// only a reader who taps the two digits in that order passes; a wrong second tap closes it.
//
// A wrong answer also shuts the gate for a delay that grows with each further one (RefusalWait: 2 s doubling to
// 60 s, reset by a pass), so random tapping no longer gets through. Opened while that delay runs, the gate shows
// itself as usual but, in place of the task, a calm "Please wait 8 s" counting down, with the digit cells dimmed
// and unresponsive; when the time is up the task appears.
class ParentControlWindow : public AbstractWindowPanel {
public:
    // Scene values
    // Where a right answer leads: false opens the settings panel, true hands the answer to the timer.
    bool _isUseStartTimerWindow = false;
    std::vector<ParentNumberModel> _parentNumberModels;
    engine::WeakRef<engine::Image> _darker;
    engine::WeakRef<engine::GameObject> _parentControlWindow;
    engine::WeakRef<engine::Text> _taskText;
    engine::WeakRef<engine::Text> _ferstInputLabelText;
    engine::WeakRef<engine::Text> _lastInputLabelText;
    // The wait after wrong answers, which shows on the task text, its title and the cells.
    engine::WeakRef<RefusalWait> _refusalWait;

    // The digit list must hold a row, and no row may ask for 0: a held first answer of 0 means none, so such a
    // task could never be passed. Throws std::invalid_argument naming the rule.
    static void CheckNumberModels(const std::vector<ParentNumberModel>& models);

    // The task is drawn when a wait after wrong answers is over.
    void Awake() override;
    // Stores the system and checks the digit list.
    void Initialize(AbstarctSystemProvider* system) override;
    // Opens the gate with a new task; the timer's voice asks for a parent. Every tap clicks on the timer's player.
    void OpenWindow();
    // A tap on the digit cell `cellNumber`.
    void ClickOnAnswer(int cellNumber);
    // Closes the gate and forgets the task and the answers.
    void CloseWindow();
    bool ParentControlWindowIsActive() const { return _parentControlWindowIsActive; }
    // Seconds until a task can be answered again; 0 when the gate takes answers.
    double RefusalRemaining() const;

private:
    void ParentSuccessfully();
    void WrongAnswer();
    void DrawTask();
    bool Waiting() const;

    bool _parentControlWindowIsActive = false;
    // 0: no first answer held.
    int _firstAnswerValue = 0;
    // The first and the last entry are the two digits asked.
    std::vector<ParentNumberModel> _tempSelectNumberModel;
};

}  // namespace game
