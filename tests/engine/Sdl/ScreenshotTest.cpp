#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TestScene.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteCatalog.h"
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
        int x = static_cast<int>(testscene::kWidth / 2 + world.x * testscene::kPixelsPerUnit);
        int y = static_cast<int>(testscene::kHeight / 2 - world.y * testscene::kPixelsPerUnit);
        return img.Get(x, y);
    }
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
    std::filesystem::remove(path);
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, testscene::kWidth);
    ASSERT_EQ(img->height, testscene::kHeight);

    const Color background{0.1f, 0.1f, 0.1f}, red{0xE0 / 255.f, 0x20 / 255.f, 0x20 / 255.f};
    const Color green{0x20 / 255.f, 0xC0 / 255.f, 0x40 / 255.f}, blue{0x20 / 255.f, 0x50 / 255.f, 0xE0 / 255.f};
    ExpectNear(At(*img, {-5.5f, 2.5f}), red, "red alone");
    ExpectNear(At(*img, {-4.5f, 1.7f}), green, "green over red");
    ExpectNear(At(*img, {2, 2}), blue, "inside the mask");
    ExpectNear(At(*img, {3.3f, 3.3f}), background, "outside the mask, inside the blue sprite");
    ExpectNear(At(*img, {7, 4}), background, "empty corner");
    Color lineStart = At(*img, {-5.9f, -1}), lineEnd = At(*img, {-1.1f, -1});
    EXPECT_GT(lineStart.r, 0.9f);
    EXPECT_GT(lineEnd.b, 0.9f);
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
    for (int y = 60; y < img->height - 60; y += 7) {
        for (int x = 60; x < img->width - 60; x += 7) {
            Color c = img->Get(x, y);
            wrong += std::fabs(c.r - 0x20 / 255.f) > 0.03f || std::fabs(c.b - 0xE0 / 255.f) > 0.03f;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
