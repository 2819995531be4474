/*
 * Checks a car's stage points against a table of sets, each with the view it belongs under and
 * whether it may be empty. One pass visits the sets in table order and shares a record of the
 * points already met, which is how a point used by two sets is noticed. Breaches are collected as
 * text, and only a missing holder ends the check early.
 */
#include "game/stations/cleaning/CarStagePointRules.h"

#include <algorithm>
#include <set>

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "game/stations/cleaning/CarComponentRules.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"

namespace game {

namespace {

using enum CarStagePointTypes;

struct SetRule {
    CarStagePointTypes type;
    const char* view;
    bool required;
};

// Dirt and Rust may be empty, but any points they do have must pass the same tests as the others.
// The order also decides which set is blamed for a shared point.
constexpr SetRule kSets[] = {
    {Foam, "DefaultElement", true},
    {Dirt, "DefaultElement", false},
    {Rust, "DefaultElement", false},
    {WindShield, "View_WindShieldModule", true},
    {WindShieldDirt, "View_WindShieldModule", true},
    {Radiator, "View_WashRadiatorModule", true},
    {RadiatorDirt, "View_WashRadiatorModule", true},
};

// What is wrong with one point of a set, or empty.
std::string PointProblem(const EFoamPointComponent& point, const engine::Transform* view) {
    const engine::GameObject& object = point.GetGameObject();
    if (object.ActiveSelf()) return "is active";
    // A missing view fails here as well, so the view itself gets no line of its own.
    if (!view || !point.GetTransform().IsChildOf(*view)) return "is not under its view";
    const engine::SpriteRenderer* sr = point.Sr.Get();
    if (!sr || !sr->Sprite()) return "has no picture";
    // The point must draw through a renderer on its own object; one on a child or a neighbour is
    // refused.
    if (&sr->GetGameObject() != &object) return "draws on another object";
    if (!HasTrigger(object)) return "has no trigger collider";
    return {};
}

void CheckSet(engine::GameObject& car, const ECreatStagePointComponent& points, const SetRule& rule,
              std::set<const EFoamPointComponent*>& seen, std::vector<std::string>& problems) {
    std::string where = car.Name() + ": ECreatStagePointComponent." + engine::EnumName(rule.type);
    // The result is dereferenced at once, so kSets may name only types for which PointsOf has a
    // list.
    const ECreatStagePointComponent::PointList& list = *points.PointsOf(rule.type);
    if (rule.required && list.empty()) problems.push_back(where + ": the set has no points");
    const engine::Transform* view = car.GetTransform().Find(rule.view);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = where + " point " + std::to_string(i) + ": ";
        const EFoamPointComponent* point = list[i].Get();
        if (!point) {
            problems.push_back(at + "is missing");
            continue;
        }
        // The record spans all sets. A point in both Foam and Dirt passes under Foam, checked
        // first, and is reported under Dirt.
        if (!seen.insert(point).second) problems.push_back(at + "is in another set too");
        // Tested even after a sharing breach, so one point can give two lines.
        std::string problem = PointProblem(*point, view);
        if (!problem.empty()) problems.push_back(at + problem);
    }
}

}  // namespace

std::vector<std::string> CheckCarStagePoints(engine::GameObject& car) {
    std::vector<std::string> problems;
    auto* points = car.GetComponent<ECreatStagePointComponent>();
    if (!points) {
        problems.push_back(car.Name() + ": the car has no ECreatStagePointComponent");
        return problems;
    }
    CheckListedWithoutMembers<EFoamPointComponent>(car, *points, "ECreatStagePointComponent", "a stage point",
                                                   "the points", problems);
    std::set<const EFoamPointComponent*> seen;
    for (const SetRule& rule : kSets) CheckSet(car, *points, rule, seen, problems);
    return problems;
}

}  // namespace game
