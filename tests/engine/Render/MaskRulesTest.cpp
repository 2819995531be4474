/*
 * Checks when sprite masks show or hide a sprite, and that the mask coverage bitmap gives the same
 * answer. The first test runs a table of rows, each building a target and its masks, asking
 * MaskVisibleAt() about one point and clearing up again. The second compares MaskCoverage() with
 * MaskVisibleAt() at each pixel of a small view. Both use the fixture's square sprite.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/FrameView.h"
#include "engine/Render/MaskCoverage.h"
#include "engine/Render/MaskRules.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// A 2 x 2 unit square sprite with its pivot at the centre.
Sprite MakeSquare() {
    Sprite::Settings s;
    s.name = "square";
    s.pixelWidth = s.pixelHeight = 200;
    s.placeholder = PlaceholderArt{};
    return Sprite(s);
}

// One mask of a row. Layers are 0 for Default and 1 for Front. The back and front pairs count only
// while custom is true: a plain {} has both at 0 and still acts on a target at order 5.
struct MaskSpec {
    float x = 0;            // the mask covers x-1 .. x+1, y -1 .. 1
    bool custom = false;
    int backLayer = 0, backOrder = 0, frontLayer = 0, frontOrder = 0;
    bool enabled = true;
};

// One case: a target at x = 0 and the visibility expected at pointX. That point may lie outside
// the target, which spans -1 to 1, because only the masks decide the answer.
struct Row {
    const char* name;
    SpriteMaskInteraction interaction;
    int layer, order;
    std::vector<MaskSpec> masks;
    float pointX;
    bool visible;
};

class MaskRulesTest : public testing_support::HeadlessEngine {
protected:
    MaskRulesTest() { SortingLayers::Set({"Default", "Front"}); }
    ~MaskRulesTest() override { SortingLayers::Set({"Default"}); }
    const Sprite square = MakeSquare();
};

TEST_F(MaskRulesTest, VisibilityFollowsInteractionRangesAndCoverage) {
    // A mask with a custom range acts on a target when back < (layer, order) <= front, comparing
    // layer before order. So (0, 5) is outside the range (0, 5) to (0, 9) but inside (0, 4) to (0,
    // 5), and (1, -50) lies above (0, 100) yet inside (0, 0) to (1, 0). Masks out of range or
    // disabled count as absent, which hides a VisibleInside target and shows a VisibleOutside one.
    const std::vector<Row> rows = {
        {"no interaction ignores masks", SpriteMaskInteraction::None, 0, 5, {{}}, 0, true},
        {"inside, no mask", SpriteMaskInteraction::VisibleInside, 0, 5, {}, 0, false},
        {"outside, no mask", SpriteMaskInteraction::VisibleOutside, 0, 5, {}, 0, true},
        {"inside, covered", SpriteMaskInteraction::VisibleInside, 0, 5, {{}}, 0.5f, true},
        {"inside, beside the mask", SpriteMaskInteraction::VisibleInside, 0, 5, {{}}, 1.5f, false},
        {"outside, covered", SpriteMaskInteraction::VisibleOutside, 0, 5, {{}}, 0.5f, false},
        {"range back is exclusive", SpriteMaskInteraction::VisibleInside, 0, 5, {{0, true, 0, 5, 0, 9}}, 0, false},
        {"range front is inclusive", SpriteMaskInteraction::VisibleInside, 0, 5, {{0, true, 0, 4, 0, 5}}, 0, true},
        {"above the front", SpriteMaskInteraction::VisibleInside, 0, 6, {{0, true, 0, 4, 0, 5}}, 0, false},
        {"layer outranks order", SpriteMaskInteraction::VisibleInside, 1, -50, {{0, true, 0, 0, 0, 100}}, 0, false},
        {"range across layers", SpriteMaskInteraction::VisibleInside, 1, -50, {{0, true, 0, 0, 1, 0}}, 0, true},
        {"out-of-range mask leaves outside visible", SpriteMaskInteraction::VisibleOutside, 0, 20,
         {{0, true, 0, 0, 0, 10}}, 0, true},
        {"one of several covers", SpriteMaskInteraction::VisibleInside, 0, 5, {{-3}, {3}}, 2.5f, true},
        {"none of several covers", SpriteMaskInteraction::VisibleInside, 0, 5, {{-3}, {3}}, 0, false},
        {"outside any of several", SpriteMaskInteraction::VisibleOutside, 0, 5, {{-3}, {3}}, -2.5f, false},
        {"a disabled mask is ignored", SpriteMaskInteraction::VisibleInside, 0, 5, {{0, false, 0, 0, 0, 0, false}}, 0,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<GameObject*> made;
        GameObject& target = Create("Target");
        made.push_back(&target);
        auto& sr = target.AddComponent<SpriteRenderer>();
        sr.SetSprite(&square);
        sr.SetSortingLayerName(row.layer == 1 ? "Front" : "Default");
        sr.SetSortingOrder(row.order);
        sr.SetMaskInteraction(row.interaction);
        for (const MaskSpec& m : row.masks) {
            GameObject& go = Create("Mask");
            made.push_back(&go);
            go.GetTransform().SetPosition({m.x, 0, 0});
            auto& mask = go.AddComponent<SpriteMask>();
            mask.SetSprite(&square);
            mask.SetEnabled(m.enabled);
            mask.SetCustomRangeActive(m.custom);
            mask.SetBackSortingLayerName(m.backLayer == 1 ? "Front" : "Default");
            mask.SetBackSortingOrder(m.backOrder);
            mask.SetFrontSortingLayerName(m.frontLayer == 1 ? "Front" : "Default");
            mask.SetFrontSortingOrder(m.frontOrder);
        }
        EXPECT_EQ(MaskVisibleAt(sr, {row.pointX, 0, 0}), row.visible);
        // Leftover masks would act on the next row's target, so the objects are destroyed and a
        // step lets the destruction take place.
        for (GameObject* go : made) Engine().Destroy(*go);
        Step();
    }
}

// The drawing composes masks from this coverage; it must agree with MaskVisibleAt pixel for pixel, rotated and
// scaled masks included.
TEST_F(MaskRulesTest, CoverageAgreesWithMaskVisibleAtEveryPixel) {
    auto& sr = Create("Target").AddComponent<SpriteRenderer>();
    sr.SetSprite(&square);
    sr.SetMaskInteraction(SpriteMaskInteraction::VisibleInside);
    GameObject& go = Create("Mask");
    go.GetTransform().SetPosition({0.3f, -0.2f, 0});
    go.GetTransform().SetEulerAngles({0, 0, 30});
    go.GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    auto& mask = go.AddComponent<SpriteMask>();
    mask.SetSprite(&square);

    FrameView view;
    view.width = 64;
    view.height = 48;
    view.halfHeight = 2;
    std::vector<uint8_t> coverage = MaskCoverage(view, {&mask}, {0, 0, view.width, view.height});
    int covered = 0;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            // Adding 0.5 samples the pixel at its centre; a corner sample could disagree along the
            // mask's edges.
            Vec2 w = view.PixelToWorld({x + 0.5f, y + 0.5f});
            bool visible = MaskVisibleAt(sr, {w.x, w.y, 0});
            ASSERT_EQ(coverage[y * view.width + x] != 0, visible) << x << "," << y;
            covered += visible;
        }
    }
    // Both outcomes must occur often enough; if coverage and visibility were both constant, they
    // would agree and prove nothing.
    EXPECT_GT(covered, 100);
    EXPECT_LT(covered, view.width * view.height - 100);
}

}  // namespace
