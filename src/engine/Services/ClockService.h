#pragma once

#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Services/IClock.h"

namespace engine {

// The engine's wall and steady clocks; the machine's clocks unless a test installs its own.
class ClockService : public EngineModule {
public:
    explicit ClockService(Engine&);
    void SetClock(std::shared_ptr<IClock> clock) { _clock = std::move(clock); }
    // Valid while this clock stays installed.
    const IClock& Current() const { return *_clock; }

private:
    std::shared_ptr<IClock> _clock;
};

}  // namespace engine
