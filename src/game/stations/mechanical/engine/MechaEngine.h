#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"

namespace game {

// A filler's rocking mechanism in the engine run: it turns between +Amplitude and -Amplitude degrees about z.
// Without a Mechanic the filler does not rock.
struct MechaEngine {
    engine::WeakRef<engine::Transform> Mechanic;
    float Amplitude = 0;
};

}  // namespace game
