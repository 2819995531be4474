/*
 * Checks the stage list of the built game scene against a fixed table, then that the stage builder
 * rejects an unknown name. The list order matters, because other tests tell where a visit stands
 * by its index in it.
 */
#include <gtest/gtest.h>

#include "StageScene.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/Departure/ClientDepartureMoveComponent.h"
#include "game/visit/VisitStages.h"

namespace {

using VisitStages = StageScene;

TEST_F(VisitStages, TheGameSceneHoldsTheArrivalTheScanningTheWinAndTheDepartureHiddenUntilAVisit) {
    const auto& list = Modules().GetListModule();
    // Stops the test on a wrong count, as the loop below indexes the table by list position and
    // the later lines read entries 0 and 3.
    ASSERT_EQ(list.size(), 4u);
    const std::pair<const char*, game::ModuleType> want[] = {
        {"ClientArrivalModule", game::ModuleType::ClientArrival},
        {"ScanningModule", game::ModuleType::ScanningModule},
        {"WinModule", game::ModuleType::GarageModule},
        {"ClientDepartureModule", game::ModuleType::ClientDeparture}};
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject& stage = list[i]->GetGameObject();
        EXPECT_EQ(stage.Name(), want[i].first);
        EXPECT_EQ(list[i]->Type, want[i].second) << want[i].first;
        EXPECT_EQ(stage.GetTransform().Parent()->GetGameObject().Path(), "GameScene/ModuleSystem/Stages");
        EXPECT_FALSE(stage.ActiveSelf()) << want[i].first;
    }
    // Arrival and departure must move the very same street object, so the pointers are compared,
    // not the names.
    engine::Transform* street = &driver->Find("GameScene/ModuleSystem/Stages/Street")->GetTransform();
    auto& arrival = *list[0]->GetGameObject().GetComponent<game::ClientArrivalMoveComponent>();
    auto& departure = *list[3]->GetGameObject().GetComponent<game::ClientDepartureMoveComponent>();
    EXPECT_EQ(arrival._background.Get(), street);
    EXPECT_EQ(departure._background.Get(), street);
}

TEST_F(VisitStages, AStageNobodyRegisteredIsRefused) {
    EXPECT_THROW(game::BuildVisitStages(Engine(), Modules(), {"NoSuchStage"}), std::invalid_argument);
}

}  // namespace
