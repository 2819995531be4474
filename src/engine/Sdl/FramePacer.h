#pragma once

namespace engine::sdl {

// Keeps a frame loop at a steady rate by its own clock, whatever the renderer says about vsync: after each frame's
// work it gives the time the next frame may start, one period after the last one was due. A frame that overran
// starts the next at once; a loop that fell more than a period behind starts afresh instead of rushing frames to
// catch up. A frame whose present waited for the display was paced by the display: the next may start at once,
// and the beat follows the display from there. Times are seconds on a steady clock.
class FramePacer {
public:
    explicit FramePacer(double period) : _period(period > 0 ? period : 1.0 / 60) {}

    double Period() const { return _period; }
    // Called once a frame's work is done, at `now`.
    double NextStart(double now, bool displayWaited = false);

private:
    double _period;
    double _next = -1;
};

}  // namespace engine::sdl
