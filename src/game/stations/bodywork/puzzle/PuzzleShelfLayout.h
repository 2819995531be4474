#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Where the part puzzle's shelf and car stand (world units, the screen is 19.2 x 10.8 around the origin).
struct PuzzleShelfLayout {
    // One slot per part a car can have.
    static constexpr int kSlots = 5;
    static constexpr int kMaxRemovable = 3;
    // The shelf's content, off the right edge between runs and on the right of the screen while the task runs.
    static constexpr engine::Vec3 kStart{13, 0, 0};
    static constexpr engine::Vec3 kShown{7.2f, 0, 0};
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr engine::Vec3 kPlank{0, 4.9f, 0};
    // The slots stand 3 units apart downwards from the top one: the second, at local y -3, is the centre.
    static constexpr engine::Vec3 kFirstSlot{0, 3, 0};
    static constexpr engine::Vec3 kSlotStep{0, -3, 0};
    static constexpr engine::Vec3 kCentre{0, -3, 0};
    static constexpr engine::Vec2 kSlotBox{2.4f, 2.4f};
    static constexpr engine::Vec3 kDragScale{0.6f, 0.6f, 1};
    static constexpr float kIconMaxPixels = 200;
    static constexpr int kBoardOrder = 30;
    static constexpr int kIconOrder = 33;
    // The fixed-route car stops left of the shelf.
    static constexpr engine::Vec3 kCarStop{-3, 0, 0};
    static constexpr float kDriveSeconds = 2;
};

}  // namespace game
