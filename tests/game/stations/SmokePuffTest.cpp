#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PartsBench.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/EngineCarPartsBuilder.h"
#include "game/stations/tools/ToolBuilding.h"

using namespace engine;
using namespace game;

namespace {

// The dust puffs as the car templates lay them out, on a bare car with an engine view, and a spray collider that
// the test moves onto a puff.
class SmokePuffs : public testing_support::PartsBench {
protected:
    SmokePuffs() {
        GameObject& root = car->GetGameObject();
        car->ComponentProvider = &root.AddComponent<EntityCProvider>();
        Create("View_EngineModule", &root.GetTransform());
        BuildEngineCarParts(Engine(), root);
        smoke = root.GetComponent<ECreatSmokeAirGunComponent>();
        GameObject& gun = Create("Gun");
        gun.GetTransform().SetPosition({30, 30, 0});
        spray = &ToolBuilding::Spray(Engine(), gun.GetTransform(), PistolType::WaterPistol, 0.3f);
        spray->SetCollider(true);
    }
    ESmokeEngineComponent& Puff(int k) const { return *smoke->SmokePoints[static_cast<size_t>(k)].Get(); }
    // A puff brought in as the air-gun step does it, its draws scripted: order, start x and y, fly-in time and size.
    void BringIn(ESmokeEngineComponent& puff, float time) {
        services.ScriptRandom().QueueInt(16).QueueFloat(0.5f).QueueFloat(-0.5f).QueueFloat(time).QueueFloat(0.8f);
        Vec3 home = puff.GetTransform().Position();
        puff.Init([this] { ++blown; }, puff._sr->Sprite());
        puff.GetGameObject().SetActive(true);
        puff.Move(home);
    }
    void SprayAt(Vec3 at) { spray->GetTransform().SetPosition(at); }

    ECreatSmokeAirGunComponent* smoke;
    BubblePistolCollider* spray;
    int blown = 0;
};

// The layout fills the engine picture with the grid of StaggeredOutlineGrid and leaves a hidden puff at each point.
TEST_F(SmokePuffs, TheLayoutLeavesAHiddenPuffAtEveryPointOfTheEnginePicture) {
    std::vector<const SpriteRenderer*> regions{smoke->Smoke_Renderers[0].Get()};
    EXPECT_EQ(smoke->Smoke_Positions, StaggeredOutlineGrid(regions, smoke->_smokePointRadius));
    ASSERT_GE(smoke->SmokePoints.size(), 8u);
    ASSERT_EQ(smoke->SmokePoints.size(), smoke->Smoke_Positions.size());
    for (size_t i = 0; i < smoke->SmokePoints.size(); ++i) {
        ESmokeEngineComponent& puff = *smoke->SmokePoints[i].Get();
        EXPECT_FALSE(puff.GetGameObject().ActiveSelf());
        EXPECT_NEAR(Vec3::Distance(puff.GetTransform().Position(), smoke->Smoke_Positions[i]), 0, 1e-5f);
        EXPECT_EQ(puff.GetTransform().Parent(), smoke->SmokeParent.Get());
    }
}

// The visit's puffs are drawn one at a time from those left.
TEST_F(SmokePuffs, TheVisitTakesTheAskedNumberOfPuffsOrAllOfThem) {
    services.ScriptRandom().QueueInt(3).QueueInt(0).QueueInt(3);
    smoke->GetSmokeList(3);
    ASSERT_EQ(smoke->CurrentSmoke.size(), 3u);
    EXPECT_EQ(smoke->CurrentSmoke[0].Get(), &Puff(3));
    EXPECT_EQ(smoke->CurrentSmoke[1].Get(), &Puff(0));
    EXPECT_EQ(smoke->CurrentSmoke[2].Get(), &Puff(5));
}

// Asking for more puffs than there are takes every puff, each once.
TEST_F(SmokePuffs, MoreThanThereAreTakesEveryPuffOnce) {
    smoke->GetSmokeList(1000);
    EXPECT_EQ(smoke->CurrentSmoke.size(), smoke->SmokePoints.size());
    std::vector<ESmokeEngineComponent*> seen;
    for (const auto& p : smoke->CurrentSmoke) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), p.Get()), 0);
        seen.push_back(p.Get());
    }
}

// A puff flies home and drifts; the first spray contact blows it away, which it reports once, and it hides,
// which brings it home again. Later contacts change nothing.
TEST_F(SmokePuffs, APuffIsBlownOnceAndHidesAtHome) {
    ESmokeEngineComponent& puff = Puff(2);
    Vec3 home = puff.GetTransform().Position();
    BringIn(puff, 0.5f);
    EXPECT_EQ(puff._sr->SortingOrder(), 16);
    EXPECT_FLOAT_EQ(puff._sr->GetColor().a, 0.8f);
    EXPECT_EQ(puff.GetTransform().LocalPosition().x, 0.5f);
    services.ScriptRandom().QueueInt(3);  // the drift to the right
    StepSeconds(0.52);
    EXPECT_EQ(puff.Home(), home);
    EXPECT_NEAR(puff.GetTransform().LocalScale().x, 0.8f, 1e-3f);
    StepSeconds(5);
    EXPECT_NEAR(puff.GetTransform().Position().x, home.x + puff._amplitude, 1e-3f);
    EXPECT_NEAR(puff.GetTransform().Position().y, home.y, 1e-3f);

    SprayAt(puff.GetTransform().Position() + Vec3{-0.2f, 0, 0});
    Step(2);
    EXPECT_EQ(blown, 1);
    EXPECT_TRUE(puff.Blown());
    EXPECT_EQ(puff._sr->SortingOrder(), 17);
    SprayAt({30, 30, 0});
    Step(2);
    SprayAt(puff.GetTransform().Position());
    Step(2);
    EXPECT_EQ(blown, 1) << "a blown puff ignores further hits";
    StepSeconds(1);
    EXPECT_FALSE(puff.GetGameObject().ActiveSelf());
    EXPECT_EQ(puff.GetTransform().Position(), home);
}

// A puff hit while it still flies in is blown at once and never drifts.
TEST_F(SmokePuffs, APuffHitWhileItFliesInNeverDrifts) {
    ESmokeEngineComponent& puff = Puff(0);
    BringIn(puff, 1.5f);
    Step(10);
    SprayAt(puff.GetTransform().Position());
    Step(2);
    EXPECT_EQ(blown, 1);
    StepSeconds(2);
    EXPECT_FALSE(puff.GetGameObject().ActiveSelf()) << "no drift draw was asked for: the scripted list is empty";
}

}  // namespace
