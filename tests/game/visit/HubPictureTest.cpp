#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "StationChoiceScene.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

class HubPicture : public StationChoice {
protected:
    // The picture's colour at a world point (screen points count from the bottom, the picture's rows from the top).
    Color At(const Bitmap& img, Vec3 world) const {
        Vec2 p = driver.WorldToScreen(world);
        return img.Get(static_cast<int>(p.x), img.height - static_cast<int>(p.y));
    }
    static void ExpectColor(Color actual, const char* hex, const std::string& where) {
        unsigned r = 0, g = 0, b = 0;
        std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
        EXPECT_NEAR(actual.r, r / 255.f, 0.03f) << where;
        EXPECT_NEAR(actual.g, g / 255.f, 0.03f) << where;
        EXPECT_NEAR(actual.b, b / 255.f, 0.03f) << where;
    }
    std::optional<Bitmap> Picture(const std::string& name) {
        std::string path = std::string(GARAGE_BINARY_DIR) + "/" + name;
        std::filesystem::remove(path);
        EXPECT_TRUE(sdl::RenderToPng(Engine(), path));
        return sdl::LoadPng(path);
    }
};

// Each icon shows its car type's silhouette where the paw would tap it, above the part it marks; the stand-in
// shows its Done button beside the car.
TEST_F(HubPicture, TheIconsStandOverTheBrokenPartsAndAStandInShowsItsDoneButton) {
    PlayToIcons(kSeed);
    auto icons = Picture("hub-icons.png");
    ASSERT_TRUE(icons);
    // Beside the silhouette's label.
    for (ModuleType station : kOffered) {
        ExpectColor(At(*icons, Icon(station).Target() + Vec3{0.2f, 0, 0}), "#4080E0", EnumName(station));
    }

    ChooseStation(ModuleType::EngineModule);
    WaitForCurtain();
    auto standIn = Picture("hub-stand-in.png");
    ASSERT_TRUE(standIn);
    GameObject& done = *driver.Find(StandInPath(ModuleType::EngineModule) + "/Done");
    ExpectColor(At(*standIn, done.GetTransform().Position() + Vec3{0.6f, 0.3f, 0}), "#40C060", "the Done button");
}

}  // namespace
