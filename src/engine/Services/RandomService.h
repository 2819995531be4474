#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Services/IRandomSource.h"

namespace engine {

// The engine's two random streams. Gameplay draws come from the injectable gameplay source; particles and shakes
// draw from a separate effects stream, so visuals never consume scripted gameplay draws.
class RandomService : public EngineModule {
public:
    explicit RandomService(Engine&) {}

    // Seeds both streams (the effects stream from a value derived from `seed`) and logs the seed once.
    void Seed(uint64_t seed);
    // A seed from the wall clock, for runs without --seed.
    static uint64_t ClockSeed();

    void SetSource(std::shared_ptr<IRandomSource> source) { _gameplay = std::move(source); }
    void SetEffectsSource(std::shared_ptr<IRandomSource> source) { _effects = std::move(source); }
    // Unseeded streams are seeded from the clock (and the seed logged) on first use.
    IRandomSource& Gameplay();
    IRandomSource& Effects();

private:
    std::shared_ptr<IRandomSource> _gameplay;
    std::shared_ptr<IRandomSource> _effects;
    bool _seedLogged = false;
};

}  // namespace engine
