#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Where the scanning stage puts the car, the scanner and the progress bar, in world units.
struct ScanningLayout {
    // Where the move-in brings the car: on the hub's lift when it is down.
    static engine::Vec3 Bay();
    static constexpr engine::Vec3 ScannerStart{-6.5f, 0.5f, 0};
    static constexpr engine::Vec3 ScannerEnd{-14, 0.5f, 0};
    static constexpr engine::Vec3 BarHidden{0, 8, 0};
    static constexpr engine::Vec3 BarShown{0, 5.2f, 0};
    static constexpr int StarSlots = 3;
};

// The scanning stage, registered as the template "ScanningModule": the root "ScanningModule" (inactive; the stage
// shows itself when it starts) with the stage and its component registry listing "MoveIn" (the move-in to the bay,
// 2 s), "BodyKitFade" (0.5 s, then a 0.7 s fade) and "Scanning", the task, whose parts are the scanner
// "Scanning/Scanner" (parked, hidden, with its highlight rings and an unused three-ring pulse), the progress bar
// "Scanning/ProgressBar" with three star slots, the scan line "Scanning/ScanLine", the scanner's pulse, and the
// idle hint "Scanning/Hint" (its Body holds the cat paw, a Hand_Cat skeleton, and a ghost scanner). Two hoses run
// from the scanner machine to the scanner. Then the station-choice hub "Hub" (HubTemplate.h) and the car lift
// "Elevator" under the bay, with its Up and DownUp settings and no step flags, standing on the garage floor
// "GarageFloor", which the hub hides while a station plays.
engine::GameObject& BuildScanningModule(engine::Engine& engine);

}  // namespace game
