/*
 * Checks a car's microbe slots and gathers the breaches as text instead of stopping at the first.
 * The holder and its registration come first, then each kind's record, then each slot in that
 * record. A missing holder or record ends its branch, since nothing below it could be examined.
 */
#include "game/stations/cleaning/CarMicrobeRules.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "game/stations/cleaning/CarComponentRules.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"

namespace game {

namespace {

const char* ViewOf(MicrobeType type) {
    return type == MicrobeType::WindShield ? "View_WindShieldModule" : "DefaultElement";
}

// What is wrong with one slot, or empty.
std::string SlotProblem(const EMicrobeComponent& slot, const engine::Transform* view) {
    // The tests run in order and the first breach is returned, so a slot yields at most one line;
    // fixing it may bring up the next.
    if (slot.GetGameObject().ActiveSelf()) return "is active";
    if (!view || !slot.GetTransform().IsChildOf(*view)) return "is not under its view";
    if (!HasTrigger(slot.GetGameObject())) return "has no trigger collider";
    if (!slot.LaucherAnimation || !slot.LauncherAnimationMask) return "lacks a skeleton";
    // Written as a negation so that a NaN health fails too.
    if (!(slot._microbeHealth > 0)) return "has no health to lose";
    return {};
}

void CheckKind(const engine::GameObject& car, const EMicrobeCreatePointComponent& slots, MicrobeType type,
               std::vector<std::string>& problems) {
    std::string where = car.Name() + ": EMicrobeCreatePointComponent." + engine::EnumName(type);
    const MicrobeInfo* info = slots.Info(type);
    // A record of the other kind is refused here, as its slots would be measured against the wrong
    // view.
    if (!info || info->ModuleType != type) {
        problems.push_back(where + ": no record of this kind at its index");
        return;
    }
    if (info->MicrobePoint.empty()) problems.push_back(where + ": the kind has no slots");
    // When the car lacks the view this is null, and each active-free slot is then reported as not
    // under its view.
    const engine::Transform* view = car.GetTransform().Find(ViewOf(type));
    for (size_t i = 0; i < info->MicrobePoint.size(); ++i) {
        const EMicrobeComponent* slot = info->MicrobePoint[i].Get();
        std::string problem = slot ? SlotProblem(*slot, view) : "is missing";
        if (!problem.empty()) problems.push_back(where + " slot " + std::to_string(i) + ": " + problem);
    }
}

}  // namespace

std::vector<std::string> CheckCarMicrobes(engine::GameObject& car) {
    std::vector<std::string> problems;
    auto* slots = car.GetComponent<EMicrobeCreatePointComponent>();
    if (!slots) {
        problems.push_back(car.Name() + ": the car has no EMicrobeCreatePointComponent");
        return problems;
    }
    CheckListedWithoutMembers<EMicrobeComponent>(car, *slots, "EMicrobeCreatePointComponent", "a microbe",
                                                 "the microbes", problems);
    for (MicrobeType type : {MicrobeType::Wash, MicrobeType::WindShield}) CheckKind(car, *slots, type, problems);
    return problems;
}

}  // namespace game
