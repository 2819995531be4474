/*
 * Checks a finished car template against the rules for its wash looks and returns the breaches as
 * text, without changing the car. CheckCarWashLooks looks up the three components, passes each one
 * present to its own check, and reports the absent ones last. The checks append to one shared list
 * and carry on after a breach, so a single run shows the problems of all three looks. Only
 * TargetProblem stops at its first finding, which gives at most one line per target.
 */
#include "game/stations/cleaning/CarWashLooksRules.h"

#include "engine/Core/GameObject.h"
#include "game/stations/cleaning/CarComponentRules.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/EWiperAnimationComponent.h"
#include "game/stations/cleaning/RadiatorType.h"

namespace game {

namespace {

// An empty list counts as all set, so callers test the size or emptiness as well.
template <class T>
bool AllSet(const std::vector<T>& entries) {
    for (const T& entry : entries) {
        if (!entry) return false;
    }
    return true;
}

// Compares addresses, so another component of the same type in the list does not count. A car
// without an EntityCProvider gets the same message as one that fails to list the component.
void CheckListed(const engine::GameObject& car, const AbstractEntityComponent& component, const std::string& name,
                 std::vector<std::string>& problems) {
    auto* registry = car.GetComponent<EntityCProvider>();
    bool listed = false;
    if (registry) {
        for (const auto& ref : registry->Components) listed = listed || ref.Get() == &component;
    }
    if (!listed) problems.push_back(car.Name() + ": " + name + " is not listed in the car's EntityCProvider");
}

// What is wrong with one target, or empty.
std::string TargetProblem(const EAirGunItemComponent& target, const engine::Transform* view) {
    // Looks at the target's own switch, not at its parents: a target left on is reported even if
    // the whole view is off.
    if (target.GetGameObject().ActiveSelf()) return "is active";
    // A car without the radiator view passes null here, so each of its inactive targets is
    // reported as not being under it.
    if (!view || !target.GetTransform().IsChildOf(*view)) return "is not under the radiator view";
    if (!HasTrigger(target.GetGameObject())) return "has no trigger collider";
    if (!target.Sr || !target._launcherSkeletonAnimation) return "lacks its leaf picture or its insect";
    if (target._spriteLeauf.empty() || !AllSet(target._spriteLeauf)) return "has no leaf pictures";
    // The index of the picture shown also selects the burst, so the sizes must match: three
    // pictures with two bursts would leave the third leaf without one.
    if (target._effectLeauf.size() != target._spriteLeauf.size()) return "needs one burst per leaf picture";
    for (const auto& burst : target._effectLeauf) {
        if (!burst) return "needs one burst per leaf picture";
    }
    return {};
}

void CheckTargets(const engine::GameObject& car, const ECreatAirGunItemComponent& items,
                  std::vector<std::string>& problems) {
    CheckListedWithoutMembers<EAirGunItemComponent>(car, items, "ECreatAirGunItemComponent", "an air-gun target",
                                                    "the targets", problems);
    std::string where = car.Name() + ": ECreatAirGunItemComponent.ItemPoints";
    if (items.ItemPoints.empty()) problems.push_back(where + ": no targets, so the air-gun stage never ends");
    const engine::Transform* view = car.GetTransform().Find("View_WashRadiatorModule");
    for (size_t i = 0; i < items.ItemPoints.size(); ++i) {
        const EAirGunItemComponent* target = items.ItemPoints[i].Get();
        // An entry whose reference no longer leads to a target is reported here and never reaches
        // TargetProblem, which needs a live one.
        std::string problem = target ? TargetProblem(*target, view) : "is missing";
        // The index points to the faulty entry: a third target left on ends its line with
        // "ItemPoints[2]: is active".
        if (!problem.empty()) problems.push_back(where + "[" + std::to_string(i) + "]: " + problem);
    }
}

void CheckRadiator(const engine::GameObject& car, const ERadiatorAnimationComponent& look,
                   std::vector<std::string>& problems) {
    CheckListed(car, look, "ERadiatorAnimationComponent", problems);
    std::string where = car.Name() + ": ERadiatorAnimationComponent";
    if (!look._radiator || !look._mask) problems.push_back(where + ": lacks its picture or its mask");
    if (!look._lightTrans || !look._startLightPoint || !look._endLightPoint) {
        problems.push_back(where + ": lacks its light band or a light point");
    }
    // The size is tested first, as AllSet alone would accept an empty list; one picture, three
    // pictures or a null among two are all breaches.
    if (look._radiatorSprite.size() != 2 || !AllSet(look._radiatorSprite)) {
        problems.push_back(where + "._radiatorSprite: must hold the Dirt and Clear pictures");
    }
}

void CheckWipers(const engine::GameObject& car, const EWiperAnimationComponent& wipers,
                 std::vector<std::string>& problems) {
    CheckListed(car, wipers, "EWiperAnimationComponent", problems);
    std::string where = car.Name() + ": EWiperAnimationComponent";
    if (!wipers._wiperLeft || !wipers._wiperRight) problems.push_back(where + ": lacks a wiper");
    // Written as a negated "above 0" so that a NaN is reported too, which a test for "0 or less"
    // would let through.
    if (!(wipers._timeStep > 0)) problems.push_back(where + "._timeStep: must be above 0");
}

}  // namespace

std::vector<std::string> CheckCarWashLooks(engine::GameObject& car) {
    std::vector<std::string> problems;
    auto* items = car.GetComponent<ECreatAirGunItemComponent>();
    auto* radiator = car.GetComponent<ERadiatorAnimationComponent>();
    auto* wipers = car.GetComponent<EWiperAnimationComponent>();
    // A missing component skips its check, which would need the object, and gets just the one line
    // from the loop below.
    if (items) CheckTargets(car, *items, problems);
    if (radiator) CheckRadiator(car, *radiator, problems);
    if (wipers) CheckWipers(car, *wipers, problems);
    // The first entry spells out std::pair to fix the element type; the bare braces after it rely
    // on that.
    for (auto [present, name] : {std::pair{items != nullptr, "ECreatAirGunItemComponent"},
                                 {radiator != nullptr, "ERadiatorAnimationComponent"},
                                 {wipers != nullptr, "EWiperAnimationComponent"}}) {
        if (!present) problems.push_back(car.Name() + ": the car has no " + name);
    }
    return problems;
}

}  // namespace game
