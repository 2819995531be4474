/*
 * Hands the device a length squeezed into the int range, so a negative time becomes 0 and a huge
 * one the largest int; a refusal and an exception both end as a log line.
 */
#include "game/SystemCore/Scripts/Core/Utils/VibratorWrapper.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Services/Device.h"

namespace Tolmar::Core {

void VibratorWrapper::Vibrate(int64_t time) {
    int ms = static_cast<int>(std::clamp<int64_t>(time, 0, std::numeric_limits<int>::max()));
    bool done = false;
    try {
        done = engine::Device::Vibrate(ms);
    } catch (...) {
        done = false;
    }
    if (!done) engine::Log::Info("This device cant perform the action Vibrate");
}

}  // namespace Tolmar::Core
