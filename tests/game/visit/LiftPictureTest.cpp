/*
 * Renders a lift ride stopped part way up and checks the saved picture by colour at three world
 * points. The car, the stage holding the lift and the hose are built first, the ride is stepped to
 * mid height, and the frame goes to a PNG and is read back. World points are projected through the
 * driver, so the samples follow the scene instead of fixed pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "VisitRig.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/visit/Hose/HoseTemplate.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

class LiftPictureTest : public VisitRig {
protected:
    // The picture's colour at a world point (screen points count from the bottom, the picture's rows from the top).
    Color At(const Bitmap& img, Vec3 world) {
        Vec2 p = driver.WorldToScreen(world);
        return img.Get(static_cast<int>(p.x), img.height - static_cast<int>(p.y));
    }
    // Hex channels are scaled to 0..1, so #E0A030 expects about 0.878, 0.627 and 0.188; the 0.03
    // tolerance allows about 7 steps of 255 per channel.
    static void ExpectColor(Color actual, const char* hex, const char* where) {
        unsigned r = 0, g = 0, b = 0;
        std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
        EXPECT_NEAR(actual.r, r / 255.f, 0.03f) << where;
        EXPECT_NEAR(actual.g, g / 255.f, 0.03f) << where;
        EXPECT_NEAR(actual.b, b / 255.f, 0.03f) << where;
    }

    GameDriver driver{Engine()};
};

TEST_F(LiftPictureTest, ACarHalfWayUpOnTheLiftBesideAHose) {
    auto* car = BuildPassengerCar(Engine()).GetComponent<EntityBaseModel>();
    const LiftTravel travel;
    ElevatorComponent* lift = nullptr;
    AddStage(
        "LiftStage",
        [&](GameObject& stage, ModuleComponentProvider& registry) {
            lift = &BuildElevator(Engine(), stage.GetTransform(), travel, {ElevatorMoveType::Up});
            lift->_useLoadScreen = false;
            registry.Components.emplace_back(lift);
        },
        car);
    car->GetTransform().SetPosition(Vec3(travel.Car(travel.LowHeight), 0));
    auto* views = car->GetComponent<ESelectParentElementComponent>();
    views->EnableModelElement(views->DefaultElement);
    GameObject& nozzle = Create("Nozzle");
    HoseLayout hose{{-8, -4.6f, 0}, {-8, -1, 0}, {-6, 1.5f, 0}, {-4, 0.5f, 0}};
    hose.Width = 0.2f;
    BuildHose(Engine(), nozzle.GetTransform(), hose);

    lift->ElevatorMove(ElevatorMoveType::Up);
    const float halfWay = (travel.LowHeight + travel.HighHeight) / 2;
    // Stops at the first frame at or past mid height, so the exact height depends on the frame
    // step; the lift samples below are taken relative to the platform for that reason.
    ASSERT_TRUE(StepUntil([&] { return lift->_spriteSupportElevator->Size().y >= halfWay; }, 2));

    std::string path = std::string(GARAGE_BINARY_DIR) + "/lift-half-way.png";
    // Otherwise a picture left by an earlier run could be loaded when this render wrote nothing.
    std::filesystem::remove(path);
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    const Vec3 platform = lift->_spriteElevetor->GetTransform().Position();
    ExpectColor(At(*img, platform + Vec3{-1.5f, -0.16f, 0}), "#E0A030", "the platform");
    ExpectColor(At(*img, platform + Vec3{-1.5f, -1.5f, 0}), "#8A949E", "the support under it");
    // The hose's first two points share x -8, and y -3.5 lies between their heights of -4.6 and
    // -1.
    ExpectColor(At(*img, {-8, -3.5f, 0}), "#292B33", "the hose near its start");
}

}  // namespace
