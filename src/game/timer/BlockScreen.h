#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"

namespace Tolmar::Timer {

// The block layer: a tap anywhere on it sets off a little burst where the finger was.
class BlockScreen : public engine::Component {
public:
    // Scene values
    // A world object outside the canvas, moved to each tap.
    engine::WeakRef<engine::ParticleSystem> _particleSystem;

    void OnPointerClick(const engine::PointerEvent& eventData) override;
};

}  // namespace Tolmar::Timer
