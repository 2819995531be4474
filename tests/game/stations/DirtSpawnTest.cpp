/*
 * Wires a minivan and a one-stage module by hand, then takes the dirt part through laying,
 * tinting, fading and clearing. Calls go to the dirt part, while results are read from the car's
 * own list of windshield points. The same points carry over from step to step, so the order of the
 * calls in the test matters.
 */
#include <gtest/gtest.h>

#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/SubDirtSpawnComponent.h"
#include "support/HeadlessEngine.h"
#include "support/ToolStages.h"

using namespace engine;
using namespace game;

namespace {

// A windshield dirt part on a module that holds a car showing its windshield view.
class DirtSpawn : public testing_support::HeadlessEngine {
protected:
    DirtSpawn() {
        RegisterCarTemplates();
        GameObject& car = *Engine().Instantiate("Car_Minivan", nullptr);
        auto* model = car.GetComponent<EntityBaseModel>();
        model->Initialize();
        car.GetTransform().Find("View_WindShieldModule")->GetGameObject().SetActive(true);
        points = car.GetComponent<ECreatStagePointComponent>();
        auto& module = Create("Module").AddComponent<testing_support::ToolModule>();
        testing_support::ToolStage& stage = module.AddStage(Engine(), "Dirt");
        dirt = &stage.GetGameObject().AddComponent<SubDirtSpawnComponent>();
        dirt->_subProvider = &stage.Provider();
        dirt->IsUsed = true;
        dirt->_dirtSprite = {SpriteCatalog::Of(Engine()).Get("wash_dirt"),
                             SpriteCatalog::Of(Engine()).Get("wash_dirt_2")};
        dirt->_fadeColor = Color{0.8f, 0.8f, 0.8f, 0.7f};
        stage.Provider().Components.emplace_back(dirt);
        // Whatever AddStage left in the list is dropped, so the module holds exactly this one
        // stage, listed once.
        module.Stages.clear();
        module.Stages.emplace_back(&stage);
        // Comes last, once the provider, pictures and colour are in place.
        module.Initialized(model, nullptr);
    }

    ECreatStagePointComponent* points;
    SubDirtSpawnComponent* dirt;
};

// Laid out as dirt with random pictures and sizes, tinted, faded clear; cleared only once started.
TEST_F(DirtSpawn, LaysTintsFadesAndClearsOnceStarted) {
    dirt->SetDirt();
    // An empty list would let the loops below pass without checking a thing, and would make the
    // index 0 reads invalid.
    ASSERT_FALSE(points->WindShieldDirtPoints.empty());
    for (const auto& ref : points->WindShieldDirtPoints) {
        EFoamPointComponent& point = *ref.Get();
        EXPECT_TRUE(point.GetGameObject().ActiveSelf());
        EXPECT_TRUE(point.Sr->Enabled());
        EXPECT_TRUE(point.Sr->Sprite() == dirt->_dirtSprite[0] || point.Sr->Sprite() == dirt->_dirtSprite[1]);
        EXPECT_EQ(point._stainSprite, point.Sr->Sprite());
        float scale = point.GetTransform().LocalScale().x;
        EXPECT_GE(scale, 1);
        EXPECT_LE(scale, 1.35f);
    }
    dirt->FadeDirt();
    EXPECT_EQ(points->WindShieldDirtPoints[0]->Sr->GetColor(), dirt->_fadeColor);
    dirt->EndDirt();
    // The fade runs over time, so the clean flag and the hidden renderer are read after 0.6 s of
    // stepping.
    StepSeconds(0.6);
    for (const auto& ref : points->WindShieldDirtPoints) {
        EXPECT_TRUE(ref->Clean());
        EXPECT_FALSE(ref->Sr->Enabled());
    }
    // The fade has already switched the renderers off, so the object's active flag is what shows
    // whether this call cleared anything.
    dirt->Clear();
    EXPECT_TRUE(points->WindShieldDirtPoints[0]->GetGameObject().ActiveSelf()) << "never started: nothing cleared";
    dirt->StartModule();
    // After the start, clearing switches the objects off and also takes Clean back from true to
    // false.
    dirt->ClearDirt();
    for (const auto& ref : points->WindShieldDirtPoints) {
        EXPECT_FALSE(ref->GetGameObject().ActiveSelf());
        EXPECT_FALSE(ref->Clean());
    }
}

}  // namespace
