/*
 * Checks built car and station templates against what the derust steps need and returns the broken
 * rules as text, changing nothing. CheckDerustCar looks at a single car's rust points and sorting
 * orders, while CheckDerustStation compares each microbe component with the cars passed in and
 * checks each lift on its own. The small helpers append to the caller's list, so one run reports
 * several faults together.
 */
#include "game/stations/bodywork/derust/DerustRules.h"

#include <algorithm>
#include <set>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/bodywork/corrosion/DerustElevatorComponent.h"
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace game {

namespace {

constexpr int kMaskBack = 20;
constexpr int kMaskFront = 100;

// Both ends count as inside: 20 and 100 are refused, 19 and 101 pass.
bool InMaskRange(int order) {
    return order >= kMaskBack && order <= kMaskFront;
}

// A car without a registry counts as not listed. The comparison is by identity, so another
// component of the same type does not satisfy it.
bool Listed(engine::GameObject& car, const AbstractEntityComponent& component) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) return false;
    const auto& list = registry->Components;
    return std::find(list.begin(), list.end(), engine::WeakRef<const AbstractEntityComponent>(&component)) !=
           list.end();
}

void CheckMicrobes(const DerustMicrobeComponent& microbes,
                   const std::vector<const ERustPointCalculatorComponent*>& cars, std::vector<std::string>& problems) {
    for (const ERustPointCalculatorComponent* car : cars) {
        int stains = static_cast<int>(car->RustPoints.size());
        // Equality passes: 2 microbes on a car with 2 stains are fine, on a car with 1 they are
        // reported, once for each such car.
        if (microbes._startMicrobesCount <= stains) continue;
        problems.push_back(microbes.GetGameObject().Path() + ": DerustMicrobeComponent._startMicrobesCount: " +
                           std::to_string(microbes._startMicrobesCount) + " microbes for the car " +
                           car->GetGameObject().Name() + " with only " + std::to_string(stains) + " rust positions");
    }
}

void CheckLift(const DerustElevatorComponent& lift, std::vector<std::string>& problems) {
    const std::string at = lift.GetGameObject().Path() + ": DerustElevatorComponent";
    if (!lift.UseCompliteDownUp)
        problems.push_back(at + ".UseCompliteDownUp: is off, so the station stops once the car has come up");
    // UseCompliteLoad counts only with the loading screen on. With UseCompliteUp off and the
    // screen off the sum is 0 and the step never ends; with all three on it is 2 and the step ends
    // twice.
    int enders = (lift.UseCompliteUp ? 1 : 0) + (lift.UseCompliteLoad && lift._useLoadScreen ? 1 : 0);
    if (enders != 1) {
        problems.push_back(at +
                           ": exactly one of UseCompliteUp and UseCompliteLoad (with _useLoadScreen) must be on, " +
                           "or the station's last step " + (enders == 0 ? "never ends" : "ends twice"));
    }
    // A failed insert marks a repeated move. The filled set then serves the search for missing
    // moves below, so this loop has to run first.
    std::set<DerustElevatorMoveType> kinds;
    for (const auto& s : lift._elevatorAnimationSettingModels) {
        if (!kinds.insert(s.Type).second)
            problems.push_back(at + "._elevatorAnimationSettingModels: " + engine::EnumName(s.Type) + " listed twice");
    }
    for (DerustElevatorMoveType needed : {DerustElevatorMoveType::Up, DerustElevatorMoveType::DownUp}) {
        if (!kinds.contains(needed))
            problems.push_back(at + "._elevatorAnimationSettingModels: no settings for " + engine::EnumName(needed));
    }
}

}  // namespace

std::vector<std::string> CheckDerustCar(engine::GameObject& car) {
    std::vector<std::string> problems;
    auto* calculator = car.GetComponent<ERustPointCalculatorComponent>();
    // Returns at once with this single line, because the later checks all read the calculator.
    if (!calculator) return {car.Name() + ": the car has no ERustPointCalculatorComponent"};
    const std::string at = car.Name() + ": ERustPointCalculatorComponent";
    if (!Listed(car, *calculator)) problems.push_back(at + ": is not listed in the car's EntityCProvider");
    if (calculator->RustPoints.empty())
        problems.push_back(at + ".RustPoints: no rust position, so the grinder never finishes");
    const engine::SpriteRenderer* body = calculator->TargetSpriteRenderer.Get();
    if (!body) {
        // The upper layer sorts one above the body, so both orders are tested. A body at 10 with
        // its layer at 11 passes; a body at 19 fails because its layer lands on 20.
        problems.push_back(at + ".TargetSpriteRenderer: is not set");
    } else if (InMaskRange(body->SortingOrder()) || InMaskRange(body->SortingOrder() + 1)) {
        problems.push_back(at + ".TargetSpriteRenderer: the body sorts at " + std::to_string(body->SortingOrder()) +
                           ", so it or its upper layer lies in the derust mask's range 20 to 100");
    }
    return problems;
}

// A station without microbes or without a lift passes that part, since its loop has nothing to
// visit. An empty car list likewise leaves the microbe count unchecked.
std::vector<std::string> CheckDerustStation(engine::GameObject& station,
                                            const std::vector<const ERustPointCalculatorComponent*>& cars) {
    std::vector<std::string> problems;
    for (const auto* microbes : station.GetComponentsInChildren<DerustMicrobeComponent>(true))
        CheckMicrobes(*microbes, cars, problems);
    for (const auto* lift : station.GetComponentsInChildren<DerustElevatorComponent>(true)) CheckLift(*lift, problems);
    return problems;
}

}  // namespace game
