#pragma once

#include <functional>

#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

// One invisible progress point of the paint task: the spray can's trigger finds its collider, and it counts once.
class SubPaintProgressPointComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Collider2D> _collider;

    // Whether the collider is enabled.
    void SetActiveState(bool active);
    void Clear() override {}
};

// Builds one progress point under `parent` and gives it; the object is the point.
using ProgressPointTemplate =
    std::function<SubPaintProgressPointComponent&(engine::Engine&, engine::Transform& parent)>;

}  // namespace game
