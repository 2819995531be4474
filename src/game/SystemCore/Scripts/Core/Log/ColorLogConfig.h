#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/SystemCore/Scripts/Core/Log/ColorLogModel.h"

namespace game {

// The "ColorLogConfig" asset: which colour each kind of log line is written in.
class ColorLogConfig {
public:
    std::vector<ColorLogModel> ColorLogModels;

    // The first entry of that type, or null. Valid while the config lives.
    const ColorLogModel* GetColorModel(TypeLog type) const;
};

void from_json(const nlohmann::json& j, ColorLogConfig& config);

}  // namespace game
