#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"

namespace engine {

// Scales its canvas with the screen: the canvas keeps the reference resolution's width (match 0), its height
// (match 1), or a blend between them in log space.
class CanvasScaler : public Component {
public:
    // Scene values
    Vec2 ReferenceResolution{800, 600};
    float MatchWidthOrHeight = 0;

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
