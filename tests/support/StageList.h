#pragma once

#include <string_view>

#include "engine/Core/Engine.h"
#include "engine/Core/Scene.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"

namespace testing_support {

// The module system of a game scene being built (after BuildGameScene), its stage list emptied of the visit's
// stages for a test to put its own there.
game::ModuleSystem& ModulesWithoutStages(engine::Scene& scene);

// A copy of a registered stage template under the module system, appended to its stage list. The reference lives
// as long as the copy.
game::AbstractModuleModel& AppendStage(engine::Engine& engine, game::ModuleSystem& modules,
                                       std::string_view templateName);

// A new inactive object `name` under the module system with a stage T of `type`, appended to its stage list.
template <class T>
T& AppendStage(engine::Engine& engine, game::ModuleSystem& modules, const char* name, game::ModuleType type) {
    engine::GameObject& object = engine.CreateGameObject(name, &modules.GetTransform());
    object.SetActive(false);
    T& stage = object.AddComponent<T>();
    stage.Type = type;
    modules._allModulesList.emplace_back(&stage);
    return stage;
}

}  // namespace testing_support
