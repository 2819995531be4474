/*
 * Wraps a log line in the colour tag of its type, using a configuration that lives in a module of
 * the current engine: LoadedColorConfig fills that module on demand, while ColorConfig only looks
 * at what is there.
 */
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/Resources.h"

namespace game {

struct LogTools::EngineColorConfig : engine::EngineModule {
    explicit EngineColorConfig(engine::Engine&) {}
    std::shared_ptr<const ColorLogConfig> config;
};

std::shared_ptr<const ColorLogConfig> LogTools::ColorConfig() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    EngineColorConfig* kept = engine ? engine->Find<EngineColorConfig>() : nullptr;
    return kept ? kept->config : nullptr;
}

const ColorLogConfig* LogTools::LoadedColorConfig() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    auto& kept = engine->Get<EngineColorConfig>();
    // As long as this yields null, each later line tries the load again.
    if (!kept.config) kept.config = engine::Resources::Load<ColorLogConfig>("ColorLogConfig");
    return kept.config.get();
}

void LogTools::Log(std::string_view text, TypeLog type) {
    const ColorLogConfig* config = LoadedColorConfig();
    const ColorLogModel* model = config ? config->GetColorModel(type) : nullptr;
    if (!model) {
        engine::Log::Info(text);
        return;
    }
    // With ColorName "red" the text "Done" is written as "<color=red>Done</color>".
    engine::Log::Info("<color=" + model->ColorName + ">" + std::string(text) + "</color>");
}

}  // namespace game
