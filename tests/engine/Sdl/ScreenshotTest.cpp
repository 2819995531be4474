/*
 * Draws scenes to PNG files in the build folder, loads them back and compares pixels with what the
 * scene should show. Each test sets up its objects, calls RenderToPng and LoadPng, and then
 * samples points of the picture. The first checks chosen points of the shared test scene, two
 * others count wrong pixels over a grid on a screen-filling sprite, and one works out from the
 * sprite's own shape which pixels it should cover. The grid tests add up their misses and assert
 * once, so a bad picture gives one failure instead of thousands.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "TestScene.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class ScreenshotTest : public testing_support::HeadlessEngine {
protected:
    // The colour at a world point of the written picture.
    Color At(const Bitmap& img, Vec2 world) const {
        // Assumes a camera centred on the world's origin, which then falls on the middle of the
        // picture. World y goes up while picture rows count down, hence the minus for y.
        int x = static_cast<int>(testscene::kWidth / 2 + world.x * testscene::kPixelsPerUnit);
        int y = static_cast<int>(testscene::kHeight / 2 - world.y * testscene::kPixelsPerUnit);
        return img.Get(x, y);
    }
    // The tolerance is about seven steps of an 8-bit channel (0.03 * 255 = 7.65). Alpha is not
    // compared.
    static void ExpectNear(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.03f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.03f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.03f) << where;
    }
};

TEST_F(ScreenshotTest, TestSceneIsDrawnInOrderWithItsMaskHonoured) {
    testscene::Build(Engine());
    Step();
    std::string path = std::string(GARAGE_BINARY_DIR) + "/engine-test-scene.png";
    // Removes the picture of an earlier run, so that what is loaded below can only come from this
    // one.
    std::filesystem::remove(path);
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, testscene::kWidth);
    ASSERT_EQ(img->height, testscene::kHeight);

    const Color background{0.1f, 0.1f, 0.1f}, red{0xE0 / 255.f, 0x20 / 255.f, 0x20 / 255.f};
    const Color green{0x20 / 255.f, 0xC0 / 255.f, 0x40 / 255.f}, blue{0x20 / 255.f, 0x50 / 255.f, 0xE0 / 255.f};
    ExpectNear(At(*img, {-5.5f, 2.5f}), red, "red alone");
    // The two sprites overlap here; green has sorting order 1 and red 0, so green must win.
    ExpectNear(At(*img, {-4.5f, 1.7f}), green, "green over red");
    ExpectNear(At(*img, {2, 2}), blue, "inside the mask");
    // The mask and the blue sprite are both centred on (2, 2). This point is 1.3 units off on both
    // axes, beyond the mask but still on the sprite.
    ExpectNear(At(*img, {3.3f, 3.3f}), background, "outside the mask, inside the blue sprite");
    ExpectNear(At(*img, {7, 4}), background, "empty corner");
    // The line runs from x = -6 to -1 and is sampled 0.1 inside its ends. That is 2 % along the
    // gradient, where red, or blue at the far end, is still about 0.98.
    Color lineStart = At(*img, {-5.9f, -1}), lineEnd = At(*img, {-1.1f, -1});
    EXPECT_GT(lineStart.r, 0.9f);
    EXPECT_GT(lineEnd.b, 0.9f);
    // The button sits 60 pixels above the bottom edge at y = -5, and 48 pixels make a unit: -5 +
    // 1.25 = -3.75. Half a unit lower is 24 pixels down, below the label's text.
    ExpectNear(At(*img, {0, -5 + 60 / 48.f - 0.5f}), Color{0.95f, 0.55f, 0.1f}, "the button, on top of the world");
}

}  // namespace

namespace {

class LargeImageScreenshot : public testing_support::HeadlessEngine {};

// SDL's software renderer garbles (or crashes on) textured triangles several hundred pixels across.
TEST_F(LargeImageScreenshot, AScreenFillingSpriteIsDrawnWhole) {
    Screen::Of(Engine()).SetSize(1920, 1080);
    SpriteCatalog::Of(Engine()).SetFolder(std::string(GARAGE_SOURCE_ASSETS) + "/sprites");
    Create("Main Camera").AddComponent<Camera>();
    GameObject& canvas = Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& fill = Create("Fill", &canvas.GetTransform());
    auto& rect = fill.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the image over the whole canvas.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    fill.AddComponent<Image>().SetSprite(SpriteCatalog::Of(Engine()).Get("engine_test_large"));
    Step();
    std::string path = std::string(GARAGE_BINARY_DIR) + "/engine-large-image.png";
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    int wrong = 0;
    // Every seventh pixel both ways is enough to find torn areas; a border of 60 pixels is left
    // out.
    for (int y = 60; y < img->height - 60; y += 7) {
        for (int x = 60; x < img->width - 60; x += 7) {
            Color c = img->Get(x, y);
            wrong += std::fabs(c.r - 0x20 / 255.f) > 0.03f || std::fabs(c.b - 0xE0 / 255.f) > 0.03f;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

namespace {

// Sprites drawn as copies land where the geometry puts them: turned, mirrored and scaled, a sprite's pixels in the
// picture are those its own shape covers, looked up through its transform.
class TurnedSpriteScreenshot : public testing_support::HeadlessEngine {
protected:
    TurnedSpriteScreenshot() {
        Screen::Of(Engine()).SetSize(400, 300);
        auto& cam = Create("Main Camera").AddComponent<Camera>();
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.SetOrthographicSize(1);  // 150 pixels per unit: finer than the sprite's own 100
        // On black, the red channel alone tells the arrow from the background.
        cam.SetBackgroundColor(Color::Black());
    }

    // An arrow pointing right, so every turn and mirror shows.
    static Sprite Arrow() {
        Sprite::Settings s;
        s.name = "arrow";
        s.pixelWidth = 120;
        s.pixelHeight = 80;
        // The points are fractions of the sprite's size. The shaft runs from 0.3 to 0.85 in
        // height, so it is not even about the middle and a top-bottom mirror changes the picture.
        s.placeholder =
            PlaceholderArt{PlaceholderShape::Polygon,
                           Color{1, 0, 0, 1},
                           {},
                           "",
                           {{0, 0.3f}, {0.6f, 0.3f}, {0.6f, 0}, {1, 0.5f}, {0.6f, 1}, {0.6f, 0.85f}, {0, 0.85f}}};
        return Sprite(s);
    }

    // Whether the sprite covers a world point, and covers or misses every point 3 pixels around it alike.
    static std::optional<bool> Covers(const SpriteRenderer& sr, Vec2 world) {
        // Empty until the first point is looked up. The five points must agree; near an edge they
        // do not, and the caller skips the pixel, since rounding may put it on either side.
        std::optional<bool> answer;
        for (Vec2 d : {Vec2{0, 0}, Vec2{0.02f, 0}, Vec2{-0.02f, 0}, Vec2{0, 0.02f}, Vec2{0, -0.02f}}) {
            // Takes the point back through the object's position, turn and scale, negative scale
            // included.
            Vec3 local = sr.GetTransform().InverseTransformPoint({world.x + d.x, world.y + d.y, 0});
            // The flips belong to the renderer, not the transform, so they are undone separately,
            // in local space about the pivot.
            local.x *= sr.FlipX() ? -1.0f : 1.0f;
            local.y *= sr.FlipY() ? -1.0f : 1.0f;
            const Sprite& s = *sr.Sprite();
            // Local units to sprite pixels, counted from the pivot. At 100 pixels per unit and a
            // pivot of 0.5, local x = 0.3 on a sprite 120 wide is 30 + 60 = 90.
            Vec2 pixel{local.x * s.PixelsPerUnit() + s.Pivot().x * s.Rect().width,
                       local.y * s.PixelsPerUnit() + s.Pivot().y * s.Rect().height};
            bool in = s.AlphaAt(pixel) > 0.5f;
            if (answer && *answer != in) return std::nullopt;
            answer = in;
        }
        return answer;
    }
};

TEST_F(TurnedSpriteScreenshot, CopiesPutEveryPixelWhereTheSpriteIs) {
    struct Row {
        const char* name;
        float degrees;
        bool flipX, flipY;
        Vec3 scale;
    };
    const Row rows[] = {
        {"upright", 0, false, false, {1, 1, 1}},
        {"mirrored left-right", 0, true, false, {1, 1, 1}},
        {"mirrored top-bottom", 0, false, true, {1, 1, 1}},
        {"turned 30 degrees", 30, false, false, {1, 1, 1}},
        {"turned 90 and mirrored", 90, true, false, {1, 1, 1}},
        {"a negative scale", 0, false, false, {-1.5f, 0.8f, 1}},
    };
    const Sprite arrow = Arrow();
    std::string path = std::string(GARAGE_BINARY_DIR) + "/engine-turned-sprite.png";
    GameObject& go = Create("Arrow");
    auto& sr = go.AddComponent<SpriteRenderer>();
    // The renderer gets the address of a local, so `arrow` has to last as long as the loop below
    // draws it.
    sr.SetSprite(&arrow);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets the turn, the scale and both flips, so nothing carries over from the row
        // before.
        go.GetTransform().SetLocalEulerAngles({0, 0, row.degrees});
        go.GetTransform().SetLocalScale(row.scale);
        sr.SetFlipX(row.flipX);
        sr.SetFlipY(row.flipY);
        ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
        auto img = sdl::LoadPng(path);
        ASSERT_TRUE(img);
        int checked = 0, wrong = 0;
        for (int y = 2; y < img->height; y += 5) {
            for (int x = 2; x < img->width; x += 5) {
                // The world point of the pixel's centre, with the picture's middle at (200, 150)
                // and 150 pixels per unit: x = 2 gives (2.5 - 200) / 150 = -1.317.
                Vec2 world{(x + 0.5f - 200) / 150, (150 - y - 0.5f) / 150};
                std::optional<bool> in = Covers(sr, world);
                if (!in) continue;
                ++checked;
                wrong += (img->Get(x, y).r > 0.5f) != *in;
            }
        }
        // The grid has 80 * 60 = 4800 points. Were nearly all of them skipped as too close to an
        // edge, zero wrong ones would prove nothing.
        EXPECT_GT(checked, 4000);
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace

namespace {

class HugeSpriteScreenshot : public testing_support::HeadlessEngine {};

// A skewed sprite (turned under a parent stretched along one axis) is drawn as split triangles; one stretched far
// past the screen is split a bounded number of times, so the frame still ends, quickly.
TEST_F(HugeSpriteScreenshot, ASkewedSpriteFarLargerThanTheScreenIsDrawnInBoundedWork) {
    Screen::Of(Engine()).SetSize(400, 300);
    SpriteCatalog::Of(Engine()).SetFolder(std::string(GARAGE_SOURCE_ASSETS) + "/sprites");
    Create("Main Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
    GameObject& parent = Create("Stretched");
    // The parent's stretch applies after the child's turn, so the sprite's corners are no longer
    // square and it cannot be drawn as a turned rectangle.
    parent.GetTransform().SetLocalScale({1e6f, 1, 1});
    GameObject& sprite = Create("Turned", &parent.GetTransform());
    sprite.GetTransform().SetLocalEulerAngles({0, 0, 30});
    sprite.AddComponent<SpriteRenderer>().SetSprite(SpriteCatalog::Of(Engine()).Get("engine_test_large"));
    Step();
    // Started after the Step, so the limit covers drawing and writing the picture, not the scene's
    // set-up.
    auto started = std::chrono::steady_clock::now();
    std::string path = std::string(GARAGE_BINARY_DIR) + "/engine-huge-sprite.png";
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    int wrong = 0;
    // No border is left out here: the sprite must reach every edge of the screen.
    for (int y = 0; y < img->height; y += 7) {
        for (int x = 0; x < img->width; x += 7) {
            Color c = img->Get(x, y);
            wrong += std::fabs(c.r - 0x20 / 255.f) > 0.03f || std::fabs(c.b - 0xE0 / 255.f) > 0.03f;
        }
    }
    EXPECT_EQ(wrong, 0) << "the sprite covers the whole screen";
}

}  // namespace
