#include "game/SystemCore/Scripts/Core/Log/ColorLogConfigLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"

namespace game {

// Until the resources service lands: read the asset straight from the source tree's assets folder.
std::shared_ptr<const ColorLogConfig> LoadColorLogConfig() {
    std::ifstream in(std::string(GARAGE_ASSETS_FALLBACK) + "/ColorLogConfig.json");
    if (!in) return nullptr;
    try {
        auto config = std::make_shared<ColorLogConfig>();
        nlohmann::json::parse(in).get_to(*config);
        return config;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ColorLogConfig: ") + e.what());
        return nullptr;
    }
}

}  // namespace game
