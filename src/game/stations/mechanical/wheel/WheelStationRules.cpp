/*
 * Checks a built wheel station and collects its faults as text instead of stopping at the first.
 * CheckWheelStation looks for the five steps, adds the lift rules when the root carries
 * RemoveModuleDynamic, and ends with the conveyor findings. The helpers append to one shared list,
 * so the lines come out in the order of the checks.
 */
#include "game/stations/mechanical/wheel/WheelStationRules.h"

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/kit/ConveyorRules.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/RemoveModuleDynamic.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

namespace {

template <class T>
void RequireStep(engine::GameObject& root, const char* what, std::vector<std::string>& out) {
    if (!root.GetComponentInChildren<T>(true)) out.push_back(root.Path() + ": the wheel station has no " + what);
}

void CheckLift(engine::GameObject& root, std::vector<std::string>& out) {
    auto* lift = root.GetComponentInChildren<ElevatorComponent>(true);
    if (!lift) {
        out.push_back(root.Path() + ": the on-demand wheel station has no lift");
        // The flag checks below read from the lift, so a missing one ends this part after a single
        // line.
        return;
    }
    std::string where = lift->GetGameObject().Path() + ": ";
    if (!lift->UseCompliteDownUp) out.push_back(where + "UseCompliteDownUp must be set (it starts the jack)");
    // Equal flags mean both on or both off, and either is a breach; only one on and one off
    // passes.
    if (lift->UseCompliteUp == lift->UseCompliteLoad)
        out.push_back(where + "exactly one of UseCompliteUp and UseCompliteLoad must be set (it ends the station)");
}

}  // namespace

std::vector<std::string> CheckWheelStation(engine::GameObject& root) {
    std::vector<std::string> out;
    RequireStep<InstallationJackComponent>(root, "jack step", out);
    RequireStep<RemovableWheelComponent>(root, "wrench step", out);
    RequireStep<DiscardWheelComponent>(root, "old-wheel step", out);
    RequireStep<NewWheelComponent>(root, "new-wheel step", out);
    RequireStep<BoltSetupComponent>(root, "bolt step", out);
    // The fixed-route form has no RemoveModuleDynamic on its root, so it is not asked for a lift.
    if (root.GetComponent<RemoveModuleDynamic>()) CheckLift(root, out);
    for (std::string& line : CheckConveyors(root)) out.push_back(std::move(line));
    return out;
}

}  // namespace game
