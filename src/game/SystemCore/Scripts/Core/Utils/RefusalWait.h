#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Utils/RefusalDelay.h"

namespace game {

// The wait that a parents' gate keeps after wrong answers (RefusalDelay: 2 s doubling to 60 s, reset by a pass),
// shared by the parental gate and the timer's captcha. Opened while the delay runs, the gate shows itself as usual
// but, in place of its task, a calm "Please wait 8 s" counting down, with the task's title hidden and the digit
// keys dimmed and out of reach; when the time is up OnWaitOver runs, and the gate draws its task. It counts on the
// engine's unscaled time, so a paused game does not shorten the wait.
class RefusalWait : public engine::Component {
public:
    static constexpr const char* WaitText = "Please wait {0} s";
    // The keys' opacity while the gate waits.
    static constexpr float WaitingKeysAlpha = 0.4f;

    // Scene values
    engine::WeakRef<engine::Text> _taskText;
    engine::WeakRef<engine::GameObject> _taskTitle;
    engine::WeakRef<engine::CanvasGroup> _keys;
    // Runs once when the wait of an open gate is over; set by the gate.
    std::function<void()> OnWaitOver;

    // The gate opens: true when it must wait first, and the wait shows; false when it takes answers now.
    bool Open();
    // The gate closes: the wait no longer shows, though it still runs.
    void Close();
    bool Waiting() const { return _waiting; }
    // A wrong answer: gives the seconds the gate now waits.
    double Refuse();
    // A right answer: the next wrong answer costs the first delay again.
    void Reset() { _refusal.Reset(); }
    // Seconds until the gate takes answers again; 0 when it does now.
    double Remaining() const;
    // Counts the shown wait down, and ends it when it is over.
    void Update() override;

private:
    void Show(bool waiting);
    double Now() const;

    RefusalDelay _refusal;
    // Open and waiting; the whole seconds last shown.
    bool _waiting = false;
    int _shownSeconds = 0;
};

}  // namespace game
