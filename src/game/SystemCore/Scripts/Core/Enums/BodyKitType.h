/*
 * Numbers each body-kit piece by kind and character and lists the names for text lookup; hoods
 * exist for Yaga and Zmey alone.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class BodyKitType : int {
    Bumper_King = 0,
    Roof_King = 1,
    Stiker_King = 2,
    Bumper_Koshey = 3,
    Roof_Koshey = 4,
    Stiker_Koshey = 5,
    Bumper_Princess = 6,
    Roof_Princess = 7,
    Stiker_Princess = 8,
    Bumper_Yaga = 9,
    Roof_Yaga = 10,
    Stiker_Yaga = 11,
    Hood_Yaga = 12,
    Bumper_Zmey = 13,
    Roof_Zmey = 14,
    Stiker_Zmey = 15,
    Hood_Zmey = 16,
};
// A new piece needs its name in this list too, since the enumerators are not picked up from above.
ENGINE_ENUM_NAMES(BodyKitType, Bumper_King, Roof_King, Stiker_King, Bumper_Koshey, Roof_Koshey, Stiker_Koshey, Bumper_Princess, Roof_Princess, Stiker_Princess, Bumper_Yaga, Roof_Yaga, Stiker_Yaga, Hood_Yaga, Bumper_Zmey, Roof_Zmey, Stiker_Zmey, Hood_Zmey)

}  // namespace game
