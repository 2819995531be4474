#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The hint particles of an idle tutor, one effect per stage index. A part that is off plays and stops nothing but
// still remembers which effect was selected last.
class SubTutorEffectComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<engine::ParticleSystem>> _effects;

    // Selects effect `index` and plays it.
    void SetEffect(int index);
    // Stops the effect selected last.
    void EndEffect();
    void Clear() override;

    int Index() const { return _index; }

private:
    engine::ParticleSystem* Effect() const;

    int _index = 0;
};

}  // namespace game
