/*
 * Owns the two streams and creates them lazily: a getter that finds its stream empty seeds from
 * the clock, and an explicit Seed replaces both, injected sources included. The seed is logged at
 * the first Seed call only.
 */
#include "engine/Services/RandomService.h"

#include <chrono>

#include "engine/Core/Log.h"
#include "engine/Services/SeededRandom.h"

namespace engine {

namespace {
// Any fixed odd constant: it only has to make the effects stream differ from the gameplay stream.
constexpr uint64_t kEffectsSalt = 0x9E3779B97F4A7C15ull;
}  // namespace

void RandomService::Seed(uint64_t seed) {
    _gameplay = std::make_shared<SeededRandom>(seed);
    _effects = std::make_shared<SeededRandom>(seed ^ kEffectsSalt);
    if (!_seedLogged) Log::Info("Random seed " + std::to_string(seed));
    _seedLogged = true;
}

uint64_t RandomService::ClockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

IRandomSource& RandomService::Gameplay() {
    if (!_gameplay) Seed(ClockSeed());
    return *_gameplay;
}

IRandomSource& RandomService::Effects() {
    if (!_effects) {
        if (_gameplay) {
            // An injected gameplay source must survive, and Seed would replace it, so only the
            // effects stream is made here.
            _effects = std::make_shared<SeededRandom>(ClockSeed() ^ kEffectsSalt);
        } else {
            Seed(ClockSeed());
        }
    }
    return *_effects;
}

}  // namespace engine
