#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"

namespace game {

// The four particle systems of the spray can's flow, whose start colours follow the colour chosen on the palette.
struct ParticlePaint {
    engine::WeakRef<engine::ParticleSystem> PaitSmoke;
    engine::WeakRef<engine::ParticleSystem> PaitParticle;
    engine::WeakRef<engine::ParticleSystem> PaitSmokeSub;
    engine::WeakRef<engine::ParticleSystem> PaitParticleSub;

    // The first colour starts PaitParticle and PaitSmoke, the second PaitParticleSub and PaitSmokeSub.
    void SetPaint(engine::Color color, engine::Color colorSub) const;
};

}  // namespace game
