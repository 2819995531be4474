#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Sdl/FramePacer.h"
#include "engine/Sdl/RectCopy.h"

using namespace engine;
using namespace engine::sdl;

namespace {

const Vec2 kFullUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// A 40 x 20 quad centred at (100, 50) on a y-down screen, turned by `degrees` clockwise, mirrored left-right
// and/or top-bottom as a flipped sprite's corners come (the world's bottom left first).
struct Quad {
    Vec2 px[4];
};
Quad Turned(float degrees, bool mirrorX = false, bool mirrorY = false) {
    const float w = 20, h = 10, a = degrees * Deg2Rad;
    const float sx = mirrorX ? -1.0f : 1.0f, sy = mirrorY ? -1.0f : 1.0f;
    const Vec2 local[4] = {{-w * sx, h * sy}, {w * sx, h * sy}, {w * sx, -h * sy}, {-w * sx, -h * sy}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        q.px[i] = {100 + local[i].x * std::cos(a) - local[i].y * std::sin(a),
                   50 + local[i].x * std::sin(a) + local[i].y * std::cos(a)};
    }
    return q;
}

TEST(RectCopy, RectanglesBecomeCopiesWithTheirTurnAndFlips) {
    struct Row {
        const char* name;
        float degrees;
        bool mirrorX, mirrorY;
        float angle;
        bool flipX, flipY;
    };
    const Row rows[] = {
        {"upright", 0, false, false, 0, false, false},
        {"mirrored left-right", 0, true, false, 0, true, false},
        {"mirrored top-bottom", 0, false, true, 0, false, true},
        {"both mirrors", 0, true, true, 0, true, true},
        {"half a turn is both mirrors", 180, false, false, 0, true, true},
        {"turned 300 degrees", 300, false, false, -60, false, false},
        {"a hair off upright snaps", 0.004f, false, false, 0, false, false},
        {"turned 30 degrees", 30, false, false, 30, false, false},
        {"turned 90 and mirrored", 90, true, false, 90, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Quad q = Turned(row.degrees, row.mirrorX, row.mirrorY);
        std::optional<RectCopy> copy = RectCopyOf(q.px, kFullUv);
        ASSERT_TRUE(copy);
        EXPECT_NEAR(copy->center.x, 100, 1e-3);
        EXPECT_NEAR(copy->center.y, 50, 1e-3);
        EXPECT_NEAR(copy->size.x, 40, 1e-3);
        EXPECT_NEAR(copy->size.y, 20, 1e-3);
        EXPECT_NEAR(copy->angle, row.angle, 1e-3);
        EXPECT_EQ(copy->flipX, row.flipX);
        EXPECT_EQ(copy->flipY, row.flipY);
        EXPECT_EQ(copy->uvMin, (Vec2{0, 0}));
        EXPECT_EQ(copy->uvMax, (Vec2{1, 1}));
    }
}

TEST(RectCopy, WhatACopyCannotDrawStaysGeometry) {
    Quad sheared = Turned(0);
    sheared.px[2].x += 5, sheared.px[3].x += 5;
    EXPECT_FALSE(RectCopyOf(sheared.px, kFullUv));
    const Vec2 transposed[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    EXPECT_FALSE(RectCopyOf(Turned(0).px, transposed));
    Quad flat = Turned(0);
    flat.px[2] = flat.px[1], flat.px[3] = flat.px[0];
    EXPECT_FALSE(RectCopyOf(flat.px, kFullUv));
}

// An image filled to 40 % from the left shows the left 40 % of its texture.
TEST(RectCopy, PartOfATextureShowsThoseTexels) {
    const Vec2 px[4] = {{10, 30}, {26, 30}, {26, 10}, {10, 10}};
    const Vec2 uv[4] = {{0, 1}, {0.4f, 1}, {0.4f, 0}, {0, 0}};
    std::optional<RectCopy> copy = RectCopyOf(px, uv);
    ASSERT_TRUE(copy);
    std::optional<CopyPlacement> at = PlaceCopy(*copy, 40, 20, {200, 100});
    ASSERT_TRUE(at);
    EXPECT_EQ(at->src, (engine::Rect{0, 0, 16, 20}));
    EXPECT_EQ(at->dst, (engine::Rect{10, 10, 16, 20}));
}

TEST(PlaceCopy, UprightCopiesCoverThePixelsTrianglesWouldAndBlitAtTheirOwnSize) {
    // Edges at 9.5 and 49.4: pixels whose centres lie inside are 9..48; 39.9 pixels of a 40-texel texture blit.
    RectCopy copy{{29.45f, 20}, {39.9f, 20}, 0, false, false, {0, 0}, {1, 1}};
    std::optional<CopyPlacement> at = PlaceCopy(copy, 40, 20, {200, 100});
    ASSERT_TRUE(at);
    EXPECT_EQ(at->dst, (engine::Rect{9, 10, 40, 20}));
    EXPECT_EQ(at->src, (engine::Rect{0, 0, 40, 20}));
}

// A picture twice the output's width, stretched over four times it, is cut to the texels that show.
TEST(PlaceCopy, AStretchIsCutToTheOutput) {
    const Vec2 output{100, 50};
    RectCopy copy{{50, 25}, {400, 50}, 0, false, false, {0, 0}, {1, 1}};
    std::optional<CopyPlacement> at = PlaceCopy(copy, 200, 25, output);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->src, (engine::Rect{75, 0, 50, 25}));
    EXPECT_EQ(at->dst, (engine::Rect{0, 0, 100, 50}));
    // Reaching in from the right, the texture's first texels show; mirrored, its last ones, at the same place.
    copy.center.x = 250;
    at = PlaceCopy(copy, 200, 25, output);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->src, (engine::Rect{0, 0, 25, 25}));
    EXPECT_EQ(at->dst, (engine::Rect{50, 0, 50, 50}));
    copy.flipX = true;
    at = PlaceCopy(copy, 200, 25, output);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->src, (engine::Rect{175, 0, 25, 25}));
    EXPECT_EQ(at->dst, (engine::Rect{50, 0, 50, 50}));
    copy.center.x = 500;
    EXPECT_FALSE(PlaceCopy(copy, 200, 25, output));
}

}  // namespace

namespace {

TEST(FramePacer, FramesStartOnePeriodApartWhateverTheirWork) {
    FramePacer pacer(0.01);
    struct Step {
        double workDone;     // when the frame's work ended
        double expectStart;  // when the next frame may start
    };
    const Step steps[] = {
        {100.002, 100.012},  // the first frame sets the beat
        {100.013, 100.022},  // late by a millisecond: the beat holds
        {100.0221, 100.032},
        {100.045, 100.042},  // overran its slot: the next is already due and starts at once, on the beat
        {100.070, 100.070},  // stalled for more than a period: afresh, without a burst of catch-up frames
        {100.071, 100.080},
    };
    for (const Step& s : steps) EXPECT_NEAR(pacer.NextStart(s.workDone), s.expectStart, 1e-9) << s.workDone;
    // A present that waited for the display: the display keeps the beat, and the own clock takes over from there.
    EXPECT_NEAR(pacer.NextStart(100.0966, true), 100.0966, 1e-9);
    EXPECT_NEAR(pacer.NextStart(100.099), 100.1066, 1e-9);
}

}  // namespace
