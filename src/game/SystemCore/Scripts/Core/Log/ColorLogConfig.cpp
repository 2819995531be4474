/*
 * Reads the rows that pair a log type with a colour and finds a row by type, scanning in file
 * order so that the earlier of two rows with one type wins.
 */
#include "game/SystemCore/Scripts/Core/Log/ColorLogConfig.h"

#include "engine/Services/Json.h"
#include <stdexcept>

namespace game {

const ColorLogModel* ColorLogConfig::GetColorModel(TypeLog type) const {
    for (const ColorLogModel& m : ColorLogModels) {
        if (m.Type == type) return &m;
    }
    return nullptr;
}

void from_json(const nlohmann::json& j, ColorLogConfig& config) {
    config.ColorLogModels.clear();
    for (const nlohmann::json& row : j.at("ColorLogModels")) {
        ColorLogModel m;
        std::string type = row.at("Type").get<std::string>();
        auto parsed = engine::TryParseEnum<TypeLog>(type);
        // An unknown type name stops the whole load instead of dropping the row.
        if (!parsed) throw std::invalid_argument("Type: \"" + type + "\" is not a TypeLog");
        m.Type = *parsed;
        m.ColorName = row.at("ColorName").get<std::string>();
        if (row.contains("Color")) {
            auto c = row.at("Color");
            // Alpha is optional: [1, 0, 0] becomes 1, 0, 0, 1. With fewer than three numbers at()
            // throws.
            m.Color = engine::Color{c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                                    c.size() > 3 ? c.at(3).get<float>() : 1.0f};
        }
        config.ColorLogModels.push_back(std::move(m));
    }
}

}  // namespace game
