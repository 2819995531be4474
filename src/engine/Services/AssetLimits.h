#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The bounds every loader and the asset validator hold the game's files to. A value beyond them is refused like a
// syntax error, naming the file and the field, so no drawing, allocation or timed wait can grow without limit. Each
// bound is far above what the shipped assets use.
struct AssetLimits {
    // Any JSON asset (configurations, catalogs, skeletons); a longer file is not read.
    static constexpr size_t MaxFileBytes = size_t(8) << 20;
    // Entries of one list of a configuration or skeleton (rows, bones, slots, keys of one timeline, ...).
    static constexpr size_t MaxListLength = 4096;

    // A sprite's picture or placeholder, in pixels: each side, and the whole area (128 MB of RGBA).
    static constexpr float MaxSpritePixels = 8192;
    static constexpr double MaxSpriteArea = 8192.0 * 4096.0;
    static constexpr float MinPixelsPerUnit = 1;
    static constexpr float MaxPixelsPerUnit = 10000;
    // Pivots and placeholder polygon points are normalised to the sprite's rectangle.
    static constexpr float MaxNormalised = 10;
    static constexpr size_t MaxPolygonPoints = 256;

    // Skeletons: an attachment's width and height, positions and angles, and scales.
    static constexpr float MaxAttachmentSide = 8192;
    static constexpr float MaxCoordinate = 100000;
    static constexpr float MaxScale = 1000;

    // Durations in seconds: an animation or a mix, and a sound clip.
    static constexpr float MaxAnimationSeconds = 600;
    static constexpr float MaxClipSeconds = 3600;
};

}  // namespace engine
