#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Where the paint station's objects stand, in world units (the car stops with its centre at (2.5, 0, 0); the widest
// view reaches about 14.6 to the sides and 8.2 up and down), and how they sort: above the car's parts (10 to 14) and
// its points, the can below the palette, the hint paw on top.
struct PaintStationLayout {
    // The can waits here, and hides above the screen before and after its task.
    static constexpr engine::Vec3 CanPlace{-1.5f, -2.4f, 0};
    static constexpr engine::Vec3 CanHidden{-1.5f, 11, 0};
    // On the can: its nozzle, where the spray lands, the masks drop and the finger's point sits.
    static constexpr engine::Vec3 Nozzle{0, 0.55f, 0};
    static constexpr float SprayRadius = 0.32f;
    // The palette: a column of buttons that slides in from the left.
    static constexpr engine::Vec3 PaletteShown{-8.2f, 0.4f, 0};
    static constexpr engine::Vec3 PaletteHidden{-18, 0.4f, 0};
    static constexpr float ButtonSpacing = 0.95f;
    static constexpr int Buttons = 5;

    static constexpr int MaskBack = 10;
    static constexpr int MaskFront = 11;
    static constexpr int CanOrder = 25;
    static constexpr int PaletteOrder = 30;
    static constexpr int PawOrder = 40;
};

}  // namespace game
