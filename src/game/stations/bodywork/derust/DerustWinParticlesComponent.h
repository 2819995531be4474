#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

// The derust finish: a sparkle where the grinder was when it finished, and the finish sparkles shown for
// _winParticlesDuration seconds; then they hide and the station's step ends. The routine belongs to this
// component's object: it stops, without ending the step, when that object is hidden or destroyed.
class DerustWinParticlesComponent : public AbstractModuleComponent {
public:
    // Scene values
    float _winParticlesDuration = 2;
    engine::WeakRef<engine::ParticleSystem> _actionCompleteParticle;
    engine::WeakRef<engine::GameObject> _winParticlesParent;

    void Initialize(AbstractModuleModel* module) override { _module = module; }
    // `toolTransform` may be null: the sparkle then stays where it is.
    void ShowWinParticles(engine::Transform* toolTransform);
    // Hides the finish sparkles.
    void Clear() override;

private:
    engine::Routine Finish(engine::Vec3 at, bool placed);
};

}  // namespace game
