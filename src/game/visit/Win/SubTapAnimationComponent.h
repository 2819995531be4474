#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The tap zone on the cat's raised paw. It takes a tap only while it is in use and its collider is on: a finger
// pressed while the zone was on and lifted after it went off taps nothing.
class SubTapAnimationComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Collider2D> _tapCollider;

    // Raised by a tap, after the tap's sound.
    engine::Event<> OnTap;

    // Switches the collider on or off; nothing while the zone is not in use.
    void ColliderStatus(bool isActive);
    // Drops every handler of OnTap and switches the zone off.
    void Clear() override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
