/*
 * Checks what a sprite renderer draws and reports: sliced geometry, bounds when flipped, and the
 * change from a shared material to one of its own. The renderers sit on objects of the headless
 * engine, and Draw() fills a DrawList whose vertices can be inspected directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// 100 x 100 pixels (1 unit) with 20-pixel borders.
Sprite MakePanel() {
    Sprite::Settings s;
    s.name = "panel";
    s.border = {20, 20, 20, 20};
    s.placeholder = PlaceholderArt{};
    return Sprite(s);
}

class SpriteRendererTest : public testing_support::HeadlessEngine {
protected:
    const Sprite panel = MakePanel();
};

TEST_F(SpriteRendererTest, SlicedDrawsKeepTheCornersAndStretchTheMiddle) {
    auto& sr = Create("Panel").AddComponent<SpriteRenderer>();
    sr.SetSprite(&panel);
    sr.SetDrawMode(SpriteDrawMode::Sliced);
    sr.SetSize({3, 0.2f});  // narrower than its two borders: they shrink to fit
    DrawList out;
    sr.Draw(out);
    ASSERT_EQ(out.Items().size(), 1u);
    std::set<float> xs, ys;
    for (const DrawVertex& v : out.Items()[0].vertices) xs.insert(v.position.x), ys.insert(v.position.y);
    // Borders of 20 pixels are 0.2 units, so across the cuts lie at 1.5 - 0.2 = 1.3. The height
    // 0.2 is less than 0.2 + 0.2, so each border shrinks to 0.1 and they meet at 0. The middle row
    // is then flat, yet its three quads still count among the nine.
    EXPECT_EQ(xs, (std::set<float>{-1.5f, -1.3f, 1.3f, 1.5f}));
    EXPECT_EQ(ys, (std::set<float>{-0.1f, 0, 0.1f}));
    EXPECT_EQ(out.Items()[0].vertices.size(), 9u * 4);
    Bounds b = sr.Bounds();
    EXPECT_FLOAT_EQ(b.Extents.x, 1.5f);
}

TEST_F(SpriteRendererTest, FlipMirrorsAroundThePivot) {
    GameObject& go = Create("Arrow");
    go.GetTransform().SetPosition({5, 0, 0});
    auto& sr = go.AddComponent<SpriteRenderer>();
    Sprite::Settings s;
    s.name = "arrow";
    s.pivot = {0, 0.5f};
    s.placeholder = PlaceholderArt{};
    Sprite arrow(s);
    sr.SetSprite(&arrow);
    sr.SetFlipX(true);
    // With the pivot on the left edge at x = 5 the sprite spans 5 to 6; mirrored around it, 4 to
    // 5.
    EXPECT_FLOAT_EQ(sr.Bounds().Min().x, 4);
    EXPECT_FLOAT_EQ(sr.Bounds().Max().x, 5);
}

TEST_F(SpriteRendererTest, MaterialInstanceIsMadeOnFirstWriteAndSharedOneRestores) {
    auto& a = Create("A").AddComponent<SpriteRenderer>();
    auto& b = Create("B").AddComponent<SpriteRenderer>();
    EXPECT_EQ(a.SharedMaterial(), b.SharedMaterial());
    std::shared_ptr<Material> saved = a.SharedMaterial();
    // From here this renderer has an instance of its own, so the shared pointer has to be saved
    // beforehand.
    a.Material().SetMainTextureOffset({0.5f, 0});
    EXPECT_NE(a.SharedMaterial(), b.SharedMaterial());
    EXPECT_EQ(b.SharedMaterial()->MainTextureOffset(), (Vec2{0, 0}));
    a.SetSharedMaterial(saved);
    EXPECT_EQ(a.SharedMaterial(), b.SharedMaterial());
}

}  // namespace
