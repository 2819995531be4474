/*
 * Turns a screen size into pixels per canvas unit by blending the width and height ratios as
 * logarithms.
 */
#include "engine/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(int w, int h) const {
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1;
    float m = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(static_cast<float>(w) / ReferenceResolution.x);
    float logH = std::log2(static_cast<float>(h) / ReferenceResolution.y);
    // Ratios of 2 and 0.5 at m = 0.5 give exp2(0) = 1.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
