#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Bitmap.h"

namespace engine {

// Traces the outer boundary of a picture's largest opaque region (alpha > 0, 4-connected) along pixel edges and
// simplifies it (Douglas-Peucker) so that no traced corner is farther than `tolerancePixels` from the result.
// Pixel space, origin at the bottom left, y up, counter-clockwise. Empty for a fully transparent picture.
std::vector<Vec2> TraceOutline(const Bitmap& image, float tolerancePixels);

// Douglas-Peucker on a closed polygon; keeps at least three points.
std::vector<Vec2> SimplifyClosed(const std::vector<Vec2>& polygon, float tolerance);

}  // namespace engine
