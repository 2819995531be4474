#include <gtest/gtest.h>

#include <functional>

#include "PaintScene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/MaskRules.h"
#include "engine/Render/SpriteMask.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/bodywork/kit/RevealLayer.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "game/stations/bodywork/paint/PaintRules.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

namespace paint_test {

using namespace game;

class PaintLayerTest : public PaintScene {
protected:
    engine::SpriteRenderer& Body() const {
        return *BodyRenderer(Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement);
    }
    engine::SpriteRenderer& Part(const char* name) const {
        return *Car()
                    .GetTransform()
                    .Find(std::string("DefaultElement/") + name)
                    ->GetGameObject()
                    .GetComponent<engine::SpriteRenderer>();
    }
};

// Every car type's template lists about a hundred positions (the fewest its grid gives from 100 on), all on its body's
// outline, in its car registry.
TEST_F(PaintLayerTest, EveryCarHasAboutAHundredPointsOnItsBody) {
    RegisterCarTemplates();
    engine::GameObject& holder = Create("Holder");
    holder.SetActive(false);
    for (const char* name : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
        SCOPED_TRACE(name);
        engine::GameObject& car = *Engine().Instantiate(name, &holder.GetTransform());
        auto* calculator = car.GetComponent<EPaintProgressPointCalculatorComponent>();
        ASSERT_NE(calculator, nullptr);
        engine::SpriteRenderer* body = calculator->TargetSpriteRenderer.Get();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetGameObject().Name(), "Corpys");
        EXPECT_GE(calculator->ProgressPoints.size(), 100u);
        EXPECT_LE(calculator->ProgressPoints.size(), 115u);
        for (engine::Vec3 at : calculator->ProgressPoints) {
            EXPECT_TRUE(InsideSpriteOutline(*body, body->GetTransform().TransformPoint(at)));
        }
        const auto& listed = car.GetComponent<EntityCProvider>()->Components;
        EXPECT_NE(std::find(listed.begin(), listed.end(), engine::WeakRef<AbstractEntityComponent>(calculator)),
                  listed.end());
    }
}

// The rules name what a car lacks for the paint task: its points, their listing, and a picture on each view for
// the palette to recolour.
TEST_F(PaintLayerTest, TheRulesNameWhatACarLacksForPainting) {
    RegisterCarTemplates();
    engine::GameObject& holder = Create("Holder");
    holder.SetActive(false);
    struct Row {
        const char* what;
        std::function<void(engine::GameObject&)> breakIt;
        const char* line;
    };
    const Row rows[] = {
        {"no points",
         [](engine::GameObject& car) {
             car.GetComponent<EPaintProgressPointCalculatorComponent>()->ProgressPoints.clear();
         },
         "Car_Minivan: EPaintProgressPointCalculatorComponent.ProgressPoints: no progress point"},
        {"not listed",
         [](engine::GameObject& car) {
             auto& list = car.GetComponent<EntityCProvider>()->Components;
             std::erase(list, engine::WeakRef<AbstractEntityComponent>(
                                  car.GetComponent<EPaintProgressPointCalculatorComponent>()));
         },
         "Car_Minivan: EPaintProgressPointCalculatorComponent: is not listed in the car's EntityCProvider"},
        {"a view without its picture",
         [](engine::GameObject& car) {
             car.GetComponent<ESelectChangeItem>()->SelectChangeModel[1]->Model.DefaultItems.front().ItemSprite.Reset();
         },
         "Car_Minivan: ESelectChangeItem.SelectChangeModel 1: its first part has no ItemSprite"},
    };
    EXPECT_TRUE(CheckPaintCar(*Engine().Instantiate("Car_Minivan", &holder.GetTransform())).empty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::GameObject& car = *Engine().Instantiate("Car_Minivan", &holder.GetTransform());
        row.breakIt(car);
        std::vector<std::string> problems = CheckPaintCar(car);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(row.line), std::string::npos) << problems.front();
    }
}

// The layer copies the body's old look before the palette gives the body its new colour; the body then shows only
// inside the body-shaped mask and the spray's masks, while the layer shows everywhere else. The car's parts on the
// body sort above the layer.
TEST_F(PaintLayerTest, TheUpperLayerKeepsTheOldLookOverTheNewColour) {
    Build();
    StartVisit();
    Step();
    const engine::Sprite* old = Body().Sprite();
    StartOnDemand();
    engine::SpriteRenderer& layer = *Layer().UpperLayer();
    EXPECT_EQ(layer.Sprite(), old);
    EXPECT_NE(Body().Sprite(), old);
    EXPECT_EQ(Body().Sprite(), Palette().Selected()->Settings().CarColorSprite);
    EXPECT_EQ(layer.GetTransform().Parent(), &Body().GetTransform());
    EXPECT_EQ(layer.SortingOrder(), Body().SortingOrder() + 1);
    EXPECT_EQ(layer.MaskInteraction(), engine::SpriteMaskInteraction::VisibleOutside);
    EXPECT_EQ(Body().MaskInteraction(), engine::SpriteMaskInteraction::VisibleInside);
    auto& mask = *layer.GetGameObject().GetComponent<engine::SpriteMask>();
    EXPECT_TRUE(mask.IsCustomRangeActive());
    EXPECT_EQ(mask.BackSortingOrder(), 0);
    EXPECT_EQ(mask.FrontSortingOrder(), Body().SortingOrder());
    for (const char* part : {"Window", "Radiator", "Engine", "Left_light", "Right_light"}) {
        EXPECT_GT(Part(part).SortingOrder(), layer.SortingOrder()) << part;
    }

    engine::Vec3 spot = Body().GetTransform().Position() + engine::Vec3{-0.6f, -0.2f, 0};
    EXPECT_TRUE(engine::MaskVisibleAt(Body(), spot));
    EXPECT_TRUE(engine::MaskVisibleAt(layer, spot));
    WaitForCan();
    spot = Body().GetTransform().Position() + engine::Vec3{-0.6f, -0.2f, 0};
    EXPECT_TRUE(engine::MaskVisibleAt(layer, spot));
    GrabCan();
    MoveFinger(FingerFor(spot), 20);
    Step(4);
    EXPECT_TRUE(engine::MaskVisibleAt(Body(), spot));
    EXPECT_FALSE(engine::MaskVisibleAt(layer, spot));
    ReleaseFinger();
}

// The points are made from the listed positions, in order, under the body, and the step ends inside the call, so
// that the palette and the drive start in the same frame.
TEST_F(PaintLayerTest, ThePointsLieWhereTheCarListsThem) {
    Build();
    StartVisit();
    Step();
    SpreadPoints(12);
    StartOnDemand();
    const auto& positions = Car().GetEntityComponent<EPaintProgressPointCalculatorComponent>()->ProgressPoints;
    const auto& points = Layer().Points();
    ASSERT_EQ(points.size(), positions.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i]->GetTransform().Parent(), &Body().GetTransform());
        EXPECT_EQ(points[i]->GetTransform().LocalPosition(), positions[i]);
        EXPECT_TRUE(points[i]->_collider->Enabled());
    }
    EXPECT_EQ(Station().CurrentStep(), 1);
}

// The hub-made form is removed without a clear: the faded layer and the points stay on the car. The fixed-route
// form clears itself: they go, and the body draws as it did, in its new colour.
TEST_F(PaintLayerTest, WhatTheLayerLeavesOnTheCarDependsOnTheForm) {
    for (bool onDemand : {true, false}) {
        SCOPED_TRACE(onDemand ? "on demand" : "fixed route");
        if (onDemand) {
            Build();
            StartVisit();
            Step();
            StartOnDemand();
        } else {
            Build({"PaintModule", "Waiting"});
            StartVisit();
        }
        WaitForCan();
        GrabCan();
        SprayPoints();
        ReleaseFinger();
        const engine::Sprite* painted = Body().Sprite();
        ASSERT_TRUE(
            StepUntil([&] { return onDemand ? completions == 1 : Modules().GetCurrentModuleIndex() == 1; }, 10));
        Step();
        engine::Transform* layer = Body().GetTransform().Find("UpperLayer");
        int points = static_cast<int>(
            Car().GetGameObject().GetComponentsInChildren<SubPaintProgressPointComponent>(true).size());
        if (onDemand) {
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetColor().a, 0);
            EXPECT_EQ(points,
                      static_cast<int>(
                          Car().GetEntityComponent<EPaintProgressPointCalculatorComponent>()->ProgressPoints.size()));
            EXPECT_EQ(Body().MaskInteraction(), engine::SpriteMaskInteraction::VisibleInside);
        } else {
            EXPECT_EQ(layer, nullptr);
            EXPECT_EQ(points, 0);
            EXPECT_EQ(Body().MaskInteraction(), engine::SpriteMaskInteraction::None);
        }
        EXPECT_EQ(Body().Sprite(), painted);
        EXPECT_TRUE(engine::MaskVisibleAt(Body(), Body().GetTransform().Position()));
        Restart();
        completions = 0;
    }
}

}  // namespace paint_test
