/*
 * Reads the UTC clock in seconds and derives minutes from it, so 90 seconds give 1.5.
 */
#include "game/SystemCore/Scripts/Core/Utils/BaseExtensions.h"

#include "engine/Services/Clock.h"

namespace Tolmar::Core {

double BaseExtensions::GetCurrentTimeSec(double) { return engine::Clock::UtcNow().SecondsSince2000Utc(); }

double BaseExtensions::GetCurrentTimeMinut(double) { return GetCurrentTimeSec() / 60.0; }

}  // namespace Tolmar::Core
