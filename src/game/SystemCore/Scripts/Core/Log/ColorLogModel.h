#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "game/SystemCore/Scripts/Core/Log/TypeLog.h"

namespace game {

// One colour of the coloured log: the colour name written into the rich-text tag of lines of that type.
struct ColorLogModel {
    TypeLog Type = TypeLog::Default;
    engine::Color Color;  // kept in the asset, not read
    std::string ColorName;
};

}  // namespace game
