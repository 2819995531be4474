/*
 * Joins the delay kept by RefusalDelay to what the gate shows: Open starts the display if a delay
 * runs, Update counts it down each frame, and Show switches the title and keys over. Closing
 * changes only the display, so a gate that reopens goes on with the seconds that are left.
 */
#include "game/SystemCore/Scripts/Core/Utils/RefusalWait.h"

#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"

namespace game {

bool RefusalWait::Open() {
    Show(_refusal.IsRefusing(Now()));
    return _waiting;
}

void RefusalWait::Close() {
    Show(false);
}

double RefusalWait::Refuse() {
    return _refusal.Refuse(Now());
}

double RefusalWait::Remaining() const {
    return _refusal.Remaining(Now());
}

void RefusalWait::Update() {
    if (!_waiting) return;
    double remaining = _refusal.Remaining(Now());
    if (remaining <= 0) {
        Show(false);
        if (OnWaitOver) {
            // Runs a copy, so the handler may replace or clear OnWaitOver while it runs.
            auto over = OnWaitOver;
            over();
        }
        return;
    }
    // Rounding up shows 8 for 7.2 s left, and at least 1 while the wait lasts.
    int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (engine::Text* task = _taskText.Get()) task->SetText(engine::Format(WaitText, seconds));
}

// The keys take no presses while waiting: they go through to what lies behind; the close control works.
void RefusalWait::Show(bool waiting) {
    _waiting = waiting;
    // No running count equals 0, so the next Update writes the text even if the number is the one
    // shown before.
    _shownSeconds = 0;
    if (engine::GameObject* title = _taskTitle.Get()) title->SetActive(!waiting);
    if (engine::CanvasGroup* keys = _keys.Get()) {
        keys->SetAlpha(waiting ? WaitingKeysAlpha : 1.0f);
        keys->SetInteractable(!waiting);
        keys->SetBlocksRaycasts(!waiting);
    }
    if (waiting) Update();
}

double RefusalWait::Now() const {
    return GetEngine().UnscaledTime();
}

}  // namespace game
