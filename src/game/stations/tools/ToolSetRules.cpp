/*
 * Inspects the tool sets under a root object and turns breaches into lines of text. CheckToolSets
 * takes at most one problem per water pistol from AimProblem, puts the pistol's path in front of
 * it, and then appends the findings of CheckTutorKits.
 */
#include "game/stations/tools/ToolSetRules.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "game/stations/tools/TutorKitRules.h"

namespace game {

namespace {

const SubPistolDragComponent* AimOf(const SubModuleProvider& provider) {
    for (const auto& ref : provider.Components) {
        // A reference whose part is gone gives null, and the cast of null is null, so the entry is
        // skipped.
        if (auto* aim = dynamic_cast<const SubPistolDragComponent*>(ref.Get())) return aim;
    }
    return nullptr;
}

// Returns the first breach found, or an empty string when there is none. The later tests need the
// aiming point, so its absence ends the check.
std::string AimProblem(const SubWaterPistolComponent& pistol) {
    const SubModuleProvider* provider = pistol._subProvider.Get();
    const SubPistolDragComponent* aim = provider ? AimOf(*provider) : nullptr;
    if (!aim) return "its provider lists no aiming point (SubPistolDragComponent)";
    engine::Vec3 at = aim->GetTransform().LocalPosition();
    // Leaves room for float rounding: an offset of 0.00005 passes, one of 0.001 is reported.
    if (engine::Vec3::Distance(at, aim->_position) > 1e-4f) {
        return "the aiming point " + aim->GetGameObject().Path() + " is not built at its _position";
    }
    const engine::Transform* body = pistol._waterPistolTrans.Get();
    // A pistol with no body set skips this test; that is not reported here.
    if (body && aim->GetTransform().IsChildOf(*body)) {
        return "the aiming point " + aim->GetGameObject().Path() + " sits under the pistol body";
    }
    return {};
}

}  // namespace

std::vector<std::string> CheckToolSets(engine::GameObject& root) {
    std::vector<std::string> problems;
    for (const SubWaterPistolComponent* pistol : root.GetComponentsInChildren<SubWaterPistolComponent>(true)) {
        std::string problem = AimProblem(*pistol);
        if (!problem.empty())
            problems.push_back(pistol->GetGameObject().Path() + ": SubWaterPistolComponent: " + problem);
    }
    // The returned vector lives until the loop ends, so its strings can be moved out.
    for (std::string& problem : CheckTutorKits(root)) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace game
