#pragma once

#include <cstdint>
#include <vector>

#include "engine/Render/FrameView.h"

namespace engine {

class SpriteMask;

// Which pixels of a frame the masks cover, computed on the CPU so that every renderer (the software one of
// screenshots included) composes masks the same way, and the same way MaskVisibleAt answers. `region` is in
// frame pixels (x, y from the top left, width, height); the result holds one byte per pixel of it, row by row:
// 1 where at least one mask covers the pixel's centre.
struct PixelRegion {
    int x = 0, y = 0, width = 0, height = 0;
};
std::vector<uint8_t> MaskCoverage(const FrameView& view, const std::vector<const SpriteMask*>& masks,
                                  PixelRegion region);

}  // namespace engine
