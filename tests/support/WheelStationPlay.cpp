/*
 * Simulates a child's finger on the wheel station: drags and taps go through the game driver to
 * objects found by their scene paths. Before its first gesture each step method calls WaitForStep,
 * then pauses for a fixed time so that the step can take input. Since no method waits for its step
 * to end, a caller runs them in station order and the next method's wait covers the end of the
 * previous step. The `Why` text is shared by the wait and the drags, so it means something only
 * after a method has returned false.
 */
#include "support/WheelStationPlay.h"

#include <cmath>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"

namespace testing_support {

using engine::DragStop;
using engine::Vec3;

namespace {

// The top bolt of the open window, where the wrench works.
Vec3 TopBolt() {
    return game::WheelStationGeometry::kWindowOpen + game::WheelStationGeometry::BoltSpot(0);
}

// Null stands both for a path that finds no object and for an object without a T, so callers need
// a single check.
template <class T>
T* On(const engine::GameDriver& driver, const std::string& path) {
    engine::GameObject* object = driver.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

bool WheelStationPlay::WaitForStep(int step) const {
    // Written before the wait, so the reason is already there on a timeout; it also stays after a
    // successful wait.
    Why = "the station never reached wheel step " + std::to_string(step);
    return driver.WaitFor(
        [&] {
            auto* module = On<game::AbstractModuleModel>(driver, station);
            // With FirstStep 1, wheel step 2 (the old wheel) is station step 3. The match is
            // exact, so a station already past the step fails as well.
            return module && module->CurrentStep() == FirstStep + step;
        },
        30);
}

bool WheelStationPlay::Jack() const {
    std::string jack = station + "/JackStep/Jack";
    // The step number alone is not enough: the jack's object must also be found before a drag can
    // start on it.
    if (!WaitForStep(0) || !driver.WaitFor([&] { return driver.Find(jack) != nullptr; }, 5)) return false;
    driver.Wait(1);
    if (!driver.DragPath({DragStop::On(jack), DragStop::At({1.0f, -0.4f, 0})}, 0.6, 2, &Why)) return false;
    // The pause comes before each tap, so the first pump also leaves time after the drag.
    for (int pump = 0; pump < 3; ++pump) {
        driver.Wait(1.6);
        if (!driver.TapObject(jack + "/Lever")) return false;
    }
    return true;
}

bool WheelStationPlay::Wrench() const {
    constexpr float kRadius = 1.7f;
    std::vector<DragStop> turn;
    // Short of a full turn at the end: the wrench counts the turn done past 350 degrees, and a finger back on 0
    // could read as either side of it.
    for (int degrees : {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 355}) {
        float radians = static_cast<float>(degrees) * 3.14159265f / 180;
        // At 0 degrees the finger is 1.7 to the right of the bolt, at 180 degrees 1.7 to its left.
        turn.push_back(DragStop::At(TopBolt() + Vec3{kRadius * std::cos(radians), kRadius * std::sin(radians), 0}));
    }
    if (!WaitForStep(1)) return false;
    driver.Wait(3.5);
    // The same path serves all four bolts, because the wrench works at the top spot each time.
    for (int bolt = 0; bolt < 4; ++bolt) {
        if (!driver.DragPath(turn, 0.04, 0, &Why)) return false;
        driver.Wait(2.2);
    }
    return true;
}

bool WheelStationPlay::OldWheel() const {
    std::string wheel = Window() + "/OldWheel";
    if (!WaitForStep(2)) return false;
    driver.Wait(1);
    return driver.DragPath({DragStop::On(wheel), DragStop::On(station + "/OldWheelStep/ScrapChest")}, 0.8, 0, &Why);
}

bool WheelStationPlay::NewWheel() const {
    std::string wheel = station + "/NewWheelStep/Conveyor/Row/NewWheel";
    if (!WaitForStep(3)) return false;
    driver.Wait(2.5);
    return driver.DragPath({DragStop::On(wheel), DragStop::On(Window() + "/WheelTarget")}, 0.8, 0.5, &Why);
}

bool WheelStationPlay::Bolts() const {
    std::string row = station + "/BoltStep/Conveyor/Row/Bolt_";
    if (!WaitForStep(4)) return false;
    driver.Wait(3.5);
    for (int k = 0; k < 4; ++k) {
        auto* bolt = On<game::SubBoltDragComponent>(driver, row + std::to_string(k));
        if (!bolt) return false;
        for (int h = 0; h < 4; ++h) {
            std::string hole = Window() + "/NewWheel/Hole_" + std::to_string(h);
            auto* target = On<game::EBoltHoleComponent>(driver, hole);
            // A bolt's number need not match its hole's: the pair is found by comparing types.
            if (!target || target->Type != bolt->Type) continue;
            if (!driver.DragPath({DragStop::On(row + std::to_string(k)), DragStop::On(hole)}, 0.6, 0.3, &Why))
                return false;
            driver.Wait(0.5);
        }
    }
    return true;
}

}  // namespace testing_support
