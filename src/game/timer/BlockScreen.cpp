/*
 * Moves one reused particle burst to the tapped point and plays it; without a burst or a main
 * camera the tap does nothing.
 */
#include "game/timer/BlockScreen.h"

#include "engine/Input/PointerEvent.h"
#include "engine/Render/Camera.h"

namespace Tolmar::Timer {

namespace {
constexpr float kBurstZ = 5;
}

void BlockScreen::OnPointerClick(const engine::PointerEvent& eventData) {
    engine::ParticleSystem* burst = _particleSystem.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!burst || !camera) return;
    engine::Vec3 world = camera->ScreenToWorldPoint(eventData.Position.x, eventData.Position.y, 0);
    // Only x and y follow the tap.
    world.z = kBurstZ;
    burst->GetTransform().SetPosition(world);
    burst->Play();
}

}  // namespace Tolmar::Timer
