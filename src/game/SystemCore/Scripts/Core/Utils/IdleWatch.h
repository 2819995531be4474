#pragma once

namespace game {

// The idle count of an idle tutor: how long the child has left the game alone, and whether the hint it earned is
// showing. The owner ticks it once a frame while its tutor is armed and acts on what the tick reports: it takes its
// hint away on Stop and shows it on Show. The count starts again from 0 at every frame with input and whenever a
// hint starts, so a hint starts once per idle period and a child who keeps touching never sees one.
class IdleWatch {
public:
    enum class Step { Idle, Stop, Show };

    // Input that counts against idleness this frame: the axes "Horizontal", "Vertical", "Mouse X" or "Mouse Y"
    // other than 0, or any key, button or finger held (a finger held still counts).
    static bool InputHeld();

    // One frame: with input the count goes back to 0 and, when a hint showed, Stop (the watch no longer counts it
    // as showing). Without input the count grows by `deltaTime`; once it reaches `timeBeforeShowing` while no hint
    // shows, Show: the watch counts the hint as showing and the count starts again from 0. While a hint shows the
    // count goes on but starts nothing.
    Step Tick(bool input, float deltaTime, float timeBeforeShowing);
    // The same with this frame's input and frame time.
    Step Tick(float timeBeforeShowing);

    bool Showing() const { return _showTutor; }
    // The owner's hint has gone (stopped, or nothing to show after all).
    void EndShowing() { _showTutor = false; }
    float CurrentTime() const { return _currentTime; }
    void ResetTime() { _currentTime = 0; }

private:
    bool _showTutor = false;
    float _currentTime = 0;
};

}  // namespace game
