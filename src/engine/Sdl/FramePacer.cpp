/*
 * Advances a stored due time by one period, or resets it to now.
 */
#include "engine/Sdl/FramePacer.h"

namespace engine::sdl {

double FramePacer::NextStart(double now, bool displayWaited) {
    if (displayWaited) return _next = now;
    _next = _next < 0 ? now + _period : _next + _period;
    if (now - _next > _period) _next = now;
    return _next;
}

}  // namespace engine::sdl
