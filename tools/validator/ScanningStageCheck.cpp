#include <exception>
#include <string>

#include "AssetValidator.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"
#include "game/visit/Scanning/SubProgressBarComponent.h"

namespace validator {

// The scanning stage's progress bar, built with the visit stages, fills one star slot a find, so it needs as many
// slots as the car with the most broken parts brings. A car the configuration cannot name is reported by the
// configuration check.
void AssetValidator::CheckScanningStage(engine::GameObject& holder) {
    auto* bar = holder.GetComponentInChildren<game::SubProgressBarComponent>(true);
    auto cars = engine::Resources::Load<game::EntityConfig>("EntityConfig");
    if (!bar || !cars) return;
    const int slots = static_cast<int>(bar->_starsSprites.size());
    for (size_t i = 0; i < cars->EntityCollection.size(); ++i) {
        const std::string& name = cars->EntityCollection[i].Entity.Name;
        int broken = 0;
        try {
            broken = game::ReadCarTemplateFacts("/EntityCollection/" + std::to_string(i) + "/Entity", name).CountBroken;
        } catch (const std::exception&) {
            continue;
        }
        if (broken <= slots) continue;
        Problem(bar->GetGameObject().Path() + ": SubProgressBarComponent._starsSprites: " + std::to_string(slots) +
                " star slots for the car template \"" + name + "\", whose CountBroken is " + std::to_string(broken));
    }
}

}  // namespace validator
