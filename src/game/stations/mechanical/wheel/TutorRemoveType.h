#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The stages of the wheel station's idle tutorial, in step order; also the index into its per-stage lists.
enum class TutorRemoveType : int {
    Jack = 0,
    Wrench = 1,
    BrokenWheel = 2,
    NewWheel = 3,
    Bolt = 4,
};
ENGINE_ENUM_NAMES(TutorRemoveType, Jack, Wrench, BrokenWheel, NewWheel, Bolt)

}  // namespace game
