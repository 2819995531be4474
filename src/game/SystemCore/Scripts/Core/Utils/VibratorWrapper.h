#pragma once

#include <cstdint>

namespace Tolmar::Core {

// Device vibration. A device that refuses (every desktop) gets the line "This device cant perform the action
// Vibrate" and nothing else changes.
class VibratorWrapper {
public:
    static void Vibrate(int64_t time);
};

}  // namespace Tolmar::Core
