#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Where the derust tools stand, in world units (the car stops with its centre at (2.5, 0, 0)), and how they sort.
// The car's body sorts at 10 and its rusty upper layer at 11, so a grind mask's range (10, 11] cuts the layer
// alone; the layer's own mask draws what sorts in (20, 100] only over the body: the stains, then the microbes.
// The grinder sorts above them, the hint paw on top.
struct DerustStationLayout {
    // The grinder waits here, and hides above the screen before and after its task.
    static constexpr engine::Vec3 GrinderPlace{-1.5f, -2.6f, 0};
    static constexpr engine::Vec3 GrinderHidden{-1.5f, 11, 0};
    // On the grinder: its disc, where it grinds, the masks drop and the finger holds it.
    static constexpr engine::Vec3 Disc{0, 0.26f, 0};
    static constexpr float DiscRadius = 0.18f;
    static constexpr float StainRadius = 0.1f;
    static constexpr float MicrobeRadius = 0.12f;
    // The microbe skeleton is drawn half a unit across; on the car it is half that.
    static constexpr float MicrobeScale = 0.5f;

    static constexpr int MaskBack = 10;
    static constexpr int MaskFront = 11;
    static constexpr int StainOrder = 22;
    static constexpr int MicrobeOrder = 24;
    static constexpr int BurstOrder = 26;
    static constexpr int GrinderOrder = 27;
    static constexpr int PawOrder = 40;
};

}  // namespace game
