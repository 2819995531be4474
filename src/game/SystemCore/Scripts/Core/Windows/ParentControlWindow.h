#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Utils/RefusalDelay.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentNumberModel.h"

namespace game {

// The parental gate in front of the settings panel and the play-time timer: it names two digits in words, and
// only a reader who taps the two digits in that order passes; a wrong second tap closes it.
//
// A wrong answer also shuts the gate for a delay that grows with each further one (RefusalDelay: 2 s doubling to
// 60 s, reset by a pass), so random tapping no longer gets through. Opened while that delay runs, the gate shows
// itself as usual but, in place of the task, a calm "Please wait 8 s" counting down, with the digit cells dimmed
// and unresponsive; when the time is up the task appears.
class ParentControlWindow : public AbstractWindowPanel {
public:
    static constexpr const char* WaitText = "Please wait {0} s";
    // The cells' opacity while the gate waits.
    static constexpr float WaitingCellsAlpha = 0.4f;

    // Scene values
    // Where a right answer leads: false opens the settings panel, true hands the answer to the timer.
    bool _isUseStartTimerWindow = false;
    std::vector<ParentNumberModel> _parentNumberModels;
    engine::WeakRef<engine::Image> _darker;
    engine::WeakRef<engine::GameObject> _parentControlWindow;
    engine::WeakRef<engine::Text> _taskText;
    engine::WeakRef<engine::Text> _ferstInputLabelText;
    engine::WeakRef<engine::Text> _lastInputLabelText;
    // Hidden, and the cells dimmed, while a wrong answer keeps the gate waiting.
    engine::WeakRef<engine::GameObject> _taskTitle;
    engine::WeakRef<engine::CanvasGroup> _cells;

    // The digit list must hold a row, and no row may ask for 0: a held first answer of 0 means none, so such a
    // task could never be passed. Throws std::invalid_argument naming the rule.
    static void CheckNumberModels(const std::vector<ParentNumberModel>& models);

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
    // Counts the wait down while the gate is open, and shows the task when it is over.
    void Update() override;

private:
    void ParentSuccessfully();
    void WrongAnswer();
    void DrawTask();
    void ShowWaiting(bool waiting);
    double Now() const;

    bool _parentControlWindowIsActive = false;
    // 0: no first answer held.
    int _firstAnswerValue = 0;
    // The first and the last entry are the two digits asked.
    std::vector<ParentNumberModel> _tempSelectNumberModel;
    RefusalDelay _refusal;
    // Open and waiting for the refusal to end; the whole seconds last shown.
    bool _waiting = false;
    int _shownSeconds = 0;
};

}  // namespace game
