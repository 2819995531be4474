/*
 * Hands the chosen colour pair to the spray's particle systems; a reference whose system is
 * missing or gone is skipped, and the others still change.
 */
#include "game/stations/bodywork/paint/ParticlePaint.h"

namespace game {

namespace {

void Start(const engine::WeakRef<engine::ParticleSystem>& system, engine::Color color) {
    if (engine::ParticleSystem* particles = system.Get()) particles->StartColor = engine::ParticleColor(color);
}

}  // namespace

void ParticlePaint::SetPaint(engine::Color color, engine::Color colorSub) const {
    Start(PaitParticle, color);
    Start(PaitSmoke, color);
    Start(PaitParticleSub, colorSub);
    Start(PaitSmokeSub, colorSub);
}

}  // namespace game
