#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"

namespace game {

// Whether the object carries a trigger collider.
bool HasTrigger(const engine::GameObject& object);

// The rule of a car component that holds baked objects of its own (the stage points, the microbe slots): the car's
// EntityCProvider lists the holder, named `holder` in the line, and none of the Member objects, which are car
// components too but are not registered (`members` names them in the line: "a stage point", "the points").
template <class Member>
void CheckListedWithoutMembers(const engine::GameObject& car, const AbstractEntityComponent& component,
                               const std::string& holder, const std::string& member, const std::string& members,
                               std::vector<std::string>& problems) {
    auto* registry = car.GetComponent<EntityCProvider>();
    std::vector<const AbstractEntityComponent*> listed;
    if (registry) {
        for (const auto& ref : registry->Components) listed.push_back(ref.Get());
    }
    if (std::find(listed.begin(), listed.end(), &component) == listed.end()) {
        problems.push_back(car.Name() + ": " + holder + " is not listed in the car's EntityCProvider");
    }
    for (const AbstractEntityComponent* entry : listed) {
        if (dynamic_cast<const Member*>(entry)) {
            problems.push_back(car.Name() + ": EntityCProvider lists " + member + "; " + members +
                               " are not registered");
            return;
        }
    }
}

}  // namespace game
