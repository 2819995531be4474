/*
 * Gives a test its own stage list in a game scene. One function finds the module system among the
 * scene's roots and empties its list, the other instantiates a registered template under that
 * system and appends the copy, so the list keeps the order of the calls.
 */
#include "support/StageList.h"

#include <stdexcept>
#include <string>

namespace testing_support {

game::ModuleSystem& ModulesWithoutStages(engine::Scene& scene) {
    for (engine::GameObject* root : scene.Roots()) {
        auto* modules = root->GetComponentInChildren<game::ModuleSystem>(true);
        if (!modules) continue;
        // Only the list is emptied; nothing here destroys the stage objects.
        modules->_allModulesList.clear();
        return *modules;
    }
    throw std::logic_error("the scene has no module system");
}

game::AbstractModuleModel& AppendStage(engine::Engine& engine, game::ModuleSystem& modules,
                                       std::string_view templateName) {
    engine::GameObject* copy = engine.Instantiate(templateName, &modules.GetTransform());
    auto* stage = copy ? copy->GetComponent<game::AbstractModuleModel>() : nullptr;
    if (!stage) throw std::logic_error("no stage template " + std::string(templateName));
    modules._allModulesList.emplace_back(stage);
    return *stage;
}

}  // namespace testing_support
