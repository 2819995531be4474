#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

#include "engine/Core/Log.h"
#include "engine/Services/Resources.h"

namespace game {

std::shared_ptr<const ColorLogConfig> LogTools::ColorConfig;

void LogTools::Log(std::string_view text, TypeLog type) {
    if (!ColorConfig) ColorConfig = engine::Resources::Load<ColorLogConfig>("ColorLogConfig");
    const ColorLogModel* model = ColorConfig ? ColorConfig->GetColorModel(type) : nullptr;
    if (!model) {
        engine::Log::Info(text);
        return;
    }
    engine::Log::Info("<color=" + model->ColorName + ">" + std::string(text) + "</color>");
}

}  // namespace game
