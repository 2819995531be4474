#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WindowsScene.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"

using namespace engine;
using namespace windows_test;

namespace {

class MainMenuPictureTest : public WindowsScene {
protected:
    // The picture's colour `dx`, `dy` pixels right of and below the centre of an object under the canvas (screen
    // points count from the bottom, the picture's rows from the top).
    Color At(const Bitmap& img, const std::string& underCanvas, int dx, int dy) {
        Vec2 p = driver.ScreenPointOf(*Find(underCanvas));
        return img.Get(static_cast<int>(p.x) + dx, img.height - static_cast<int>(p.y) + dy);
    }
    static void ExpectNear(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.03f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.03f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.03f) << where;
    }
};

TEST_F(MainMenuPictureTest, TheMainMenuShowsTheShieldTheStartAndSettingsButtons) {
    Build();
    StepSeconds(2);  // the garage door is up
    std::string path = std::string(GARAGE_BINARY_DIR) + "/main-menu.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 1920);
    // Beside the labels, which are drawn in black.
    ExpectNear(At(*img, "MainWindow/HorizontalScroll/StartButton", -150, 0),
               Color{0x3C / 255.f, 0xB4 / 255.f, 0x4B / 255.f}, "the start button");
    ExpectNear(At(*img, "GameControls/SettingsButton", 0, 50), Color{0x5B / 255.f, 0x8D / 255.f, 0xD9 / 255.f},
               "the settings button");
    ExpectNear(At(*img, "Shield/ShieldSign", -400, 0), Color{0x8B / 255.f, 0x5A / 255.f, 0x2B / 255.f}, "the shield");
    ExpectNear(At(*img, "GameControls/SettingsButton", -200, 500), Color{0.2f, 0.25f, 0.3f}, "the background");
}

}  // namespace
