/*
 * Walks the conveyor slides under a root and maps each conveyor object to the first slide that
 * names it, reporting missing and shared conveyors as text; an empty result means no breach.
 */
#include "game/stations/mechanical/kit/ConveyorRules.h"

#include <map>

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/kit/ConveyorSlide.h"

namespace game {

std::vector<std::string> CheckConveyors(engine::GameObject& root) {
    std::vector<std::string> out;
    std::map<const engine::GameObject*, const ConveyorSlide*> owners;
    for (const ConveyorSlide* slide : root.GetComponentsInChildren<ConveyorSlide>(true)) {
        const engine::GameObject* conveyor = slide->_conveyor.Get();
        if (!conveyor) {
            out.push_back(slide->GetGameObject().Path() + ": a conveyor slide has no _conveyor");
            continue;
        }
        // emplace keeps the first owner, so slides A, B and C on one conveyor give two lines: A
        // and B, then A and C.
        auto [it, added] = owners.emplace(conveyor, slide);
        if (!added) {
            out.push_back(conveyor->Path() + ": two conveyor slides move this one conveyor (" +
                          it->second->GetGameObject().Path() + " and " + slide->GetGameObject().Path() + ")");
        }
    }
    return out;
}

}  // namespace game
