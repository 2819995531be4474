/*
 * Builds the arrival stage in code: the root, the move component with its part registry, the cat,
 * and then the positions and timing that the move component reads when it runs.
 */
#include "game/visit/Arrival/ClientArrivalTemplate.h"

#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/Arrival/SubClientArrivalSelectAnimation.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStreet.h"

namespace game {

engine::GameObject& BuildClientArrivalModule(engine::Engine& engine) {
    auto& stage = BuildStageRoot<ClientArrivalModule>(engine, "ClientArrivalModule", ModuleType::ClientArrival);
    engine::GameObject& root = stage.GetGameObject();
    auto& move = AddStageComponent<ClientArrivalMoveComponent>(stage, root);
    // The animation choice must be in this registry, because the move component's Initialize
    // fetches it from there by type.
    AddPartRegistry(move, {&root.AddComponent<SubClientArrivalSelectAnimation>()});
    move._launcherSkeletonAnimation = BuildStageCat(engine, root.GetTransform(), {-3.5f, 0, 0}, 30).Launcher;
    move._startPosition = {-19, 0, 0};
    move._moveSpeed = 2;
    move._bgStartPosition = VisitStreet::ArrivalStart;
    move._bgEndMovePosition = VisitStreet::AtGarage;
    return root;
}

}  // namespace game
