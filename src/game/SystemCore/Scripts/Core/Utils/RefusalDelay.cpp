#include "game/SystemCore/Scripts/Core/Utils/RefusalDelay.h"

#include <algorithm>

namespace game {

double RefusalDelay::Refuse(double now) {
    double delay = NextDelay();
    ++_wrongAnswers;
    _shutUntil = now + delay;
    _shut = true;
    return delay;
}

void RefusalDelay::Reset() {
    _wrongAnswers = 0;
    _shut = false;
}

double RefusalDelay::Remaining(double now) const {
    return _shut ? std::max(0.0, _shutUntil - now) : 0.0;
}

double RefusalDelay::NextDelay() const {
    double delay = FirstDelay;
    // Doubling stops at the longest delay, however many wrong answers there were.
    for (int i = 0; i < _wrongAnswers && delay < LongestDelay; ++i) delay *= 2;
    return std::min(delay, LongestDelay);
}

}  // namespace game
