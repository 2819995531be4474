/*
 * Checks the geometry a line renderer puts in a draw list: pieces split at texture repeats,
 * colours and widths along the length, and local points carried through the transform. MakeLine()
 * gives a line of length 4 from the origin, fading from opaque red to transparent blue, so
 * expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/LineRenderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class LineRendererTest : public testing_support::HeadlessEngine {
protected:
    LineRenderer& MakeLine() {
        auto& line = Create("Line").AddComponent<LineRenderer>();
        line.SetPositions({{0, 0, 0}, {4, 0, 0}});
        line.SetColorGradient(Gradient::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 0}));
        return line;
    }
    Sprite texture{Sprite::Settings{"tex", 10, 10, 100, {0.5f, 0.5f}, {}, PlaceholderArt{}, nullptr}};
};

// SDL clamps u, so each repeat of the texture must be a piece of its own with u inside 0..1.
TEST_F(LineRendererTest, TextureRepeatsSplitTheStripAtWholeTextures) {
    LineRenderer& line = MakeLine();
    line.Material().SetMainTexture(&texture);
    line.Material().SetVector("_MainTex_ST", {2.5f, 1, 0.25f, 0});
    DrawList out;
    line.Draw(out);
    ASSERT_EQ(out.Items().size(), 1u);
    const auto& v = out.Items()[0].vertices;
    ASSERT_EQ(v.size(), 4u * 3);  // u 0.25..1, 1..2, 2..2.75: three pieces of four vertices
    const float expectedU[3][2] = {{0.25f, 1}, {0, 1}, {0, 0.75f}};
    // Each piece stores its start pair first: index 0 carries the u of the start, index 2 that of
    // the end.
    for (int piece = 0; piece < 3; ++piece) {
        EXPECT_FLOAT_EQ(v[piece * 4].uv.x, expectedU[piece][0]);
        EXPECT_FLOAT_EQ(v[piece * 4 + 2].uv.x, expectedU[piece][1]);
    }
    // u starts at 0.25 and grows by 2.5 over the line, so it reaches 1 at (1 - 0.25) / 2.5 = 0.3,
    // which is x = 1.2.
    EXPECT_FLOAT_EQ(v[4].position.x, 0.3f * 4);  // the first whole texture ends at 0.3 of the length
}

TEST_F(LineRendererTest, GradientAndWidthFollowTheLength) {
    LineRenderer& line = MakeLine();
    line.SetStartWidth(1);
    line.SetEndWidth(0.2f);
    DrawList out;
    line.Draw(out);
    const auto& v = out.Items()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[2].color, (Color{0, 0, 1, 0}));
    // Vertices 0 and 1 are the upper and lower edge at the start, 2 and 3 those at the end, so the
    // differences are the widths.
    EXPECT_FLOAT_EQ(v[0].position.y - v[1].position.y, 1);
    EXPECT_FLOAT_EQ(v[2].position.y - v[3].position.y, 0.2f);
    EXPECT_EQ(line.ColorGradient().Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    LineRenderer& line = MakeLine();
    line.SetUseWorldSpace(false);
    line.GetTransform().SetPosition({1, 2, 0});
    line.GetTransform().SetLocalScale({2, 2, 1});
    // Scale comes before position: (4, 0) * 2 + (1, 2) = (9, 2).
    EXPECT_EQ(line.WorldPositions()[1], (Vec3{9, 2, 0}));
    line.SetPosition(5, {100, 100, 0});  // out of range: ignored
    EXPECT_EQ(line.PositionCount(), 2);
}

}  // namespace
