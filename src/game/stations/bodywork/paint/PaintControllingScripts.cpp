/*
 * Steps through the colour list with count, which points at the entry to apply next.
 */
#include "game/stations/bodywork/paint/PaintControllingScripts.h"

namespace game {

void PaintControllingScripts::Start() {
    ApplyNext();
}

void PaintControllingScripts::SetNextColor() {
    // With three entries, count is 3 after the last one is applied and wraps to 0 here.
    if (count >= static_cast<int>(ListColorGradient.size())) count = 0;
    ApplyNext();
}

void PaintControllingScripts::ApplyNext() {
    if (count < 0 || count >= static_cast<int>(ListColorGradient.size())) return;
    const ColorPaintSelect& entry = ListColorGradient[static_cast<size_t>(count)];
    PaitParticle.SetPaint(entry.ColorOne, entry.ColorTwo);
    ++count;
}

}  // namespace game
