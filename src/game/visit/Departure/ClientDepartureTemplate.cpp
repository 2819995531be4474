/*
 * Assembles the departure stage in code: a root object carrying the module, then its three
 * components on that same root, then the particle group and the cat as children. The values set
 * here are the ones the components read when the step runs, so timing and positions are tuned in
 * this function.
 */
#include "game/visit/Departure/ClientDepartureTemplate.h"

#include "engine/Render/ParticleSystem.h"
#include "game/visit/Departure/ClientDepartureCustomizationsComponent.h"
#include "game/visit/Departure/ClientDepartureModule.h"
#include "game/visit/Departure/ClientDepartureMoveComponent.h"
#include "game/visit/Departure/ClientDepartureParticlesComponent.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStreet.h"

namespace game {

engine::GameObject& BuildClientDepartureModule(engine::Engine& engine) {
    auto& stage = BuildStageRoot<ClientDepartureModule>(engine, "ClientDepartureModule", ModuleType::ClientDeparture);
    engine::GameObject& root = stage.GetGameObject();
    AddStageComponent<ClientDepartureCustomizationsComponent>(stage, root);
    auto& move = AddStageComponent<ClientDepartureMoveComponent>(stage, root);
    move._movePosition = {-19, 0, 0};
    move._movableSpeed = 2;
    move._bgStartPosition = VisitStreet::ArrivalStart;
    // Clear also puts the street here, so this value decides where the street stands once the
    // stage is cleared.
    move._bgEndMovePosition = VisitStreet::AtGarage;
    move._entityDialogDuration = 1.5f;

    auto& particles = AddStageComponent<ClientDepartureParticlesComponent>(stage, root);
    engine::GameObject& group = engine.CreateGameObject("Particles", &root.GetTransform());
    auto& fountain = engine.CreateGameObject("Fountain", &group.GetTransform()).AddComponent<engine::ParticleSystem>();
    fountain.SetSortingOrder(50);
    particles._winParticlesParent = &group;
    particles._winParticles.emplace_back(&fountain);
    // Only the group is switched off. The fountain below it keeps its own active flag, so
    // activating the group is enough to show it.
    group.SetActive(false);

    BuildStageCat(engine, root.GetTransform(), {-3.5f, 0, 0}, 30);
    return root;
}

}  // namespace game
