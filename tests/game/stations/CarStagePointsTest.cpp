/*
 * Checks how wash points are laid out on a car's pictures and how they must look once baked into
 * the car templates. Two tests run the grid generator directly on sprites placed in a headless
 * engine. The next builds the car templates and compares their baked points with the positions
 * stored beside them, and the last damages a fresh car and looks for the matching message. Both
 * template tests go through CheckCarStagePoints, which returns an empty list for a car that keeps
 * the rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/cleaning/CarStagePointRules.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

const char* const kCars[] = {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"};

class StagePointsTest : public testing_support::HeadlessEngine {
protected:
    // Returns a mutable reference so that a test can alter the renderer afterwards, as the blank
    // case does when it takes the sprite away.
    SpriteRenderer& Region(const char* sprite, Vec3 at, Vec3 scale = {1, 1, 1}) {
        GameObject& object = Create("Region");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale(scale);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(SpriteCatalog::Of(Engine()).Get(sprite));
        return renderer;
    }
    std::vector<Vec3> Grid(std::vector<const SpriteRenderer*> regions, float spacing) {
        return StaggeredOutlineGrid(regions, spacing);
    }
    // A car template as the configuration names it, built out of sight.
    GameObject& Car(const char* name) {
        // Registration has to come before Instantiate, which finds the template by name. It runs
        // again for every car a test builds, so it must tolerate being repeated.
        RegisterCarTemplates();
        GameObject& holder = Create("Holder");
        // The holder is switched off before the car is created under it, so the car is not active
        // in the hierarchy at any time.
        holder.SetActive(false);
        return *Engine().Instantiate(name, &holder.GetTransform());
    }
};

using Points = std::vector<Vec3>;

// Rows from the bottom, left to right, odd rows half a step to the right; the bottom and left edges of an outline
// hold, its top and right edges do not; coordinates round to two decimals, halves to even.
TEST_F(StagePointsTest, TheGridIsStaggeredInsideTheOutline) {
    // At scale 1 this picture covers -1 to 1 on both axes. With spacing 1 the rows are y = -1 and
    // y = 0, because y = 1 is the excluded top edge.
    const SpriteRenderer& square = Region("engine_test_red", {0, 0, 0});
    EXPECT_EQ(Grid({&square}, 1), (Points{{-1, -1, 0}, {0, -1, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}}));
    const SpriteRenderer& shifted = Region("engine_test_red", {1.125f, 0, 0});
    Points points = Grid({&shifted}, 0.5f);
    ASSERT_GE(points.size(), 6u);
    EXPECT_FLOAT_EQ(points[0].x, 0.62f) << "0.125 rounds to 0.12, left of the outline; 0.625 to 0.62";
    // The first row keeps 0.62, 1.12, 1.62 and 2.12, the last rounded from 2.125 to just inside
    // the right edge, so index 4 opens the second row.
    EXPECT_FLOAT_EQ(points[4].x, 0.38f) << "the odd row starts at 0.375, rounded to 0.38";
    EXPECT_FLOAT_EQ(points[4].y, -0.5f);
    // The outline is now -2 to 2 by -0.5 to 0.5. Row y = -0.5 holds x = -2, -1, 0 and 1, and the
    // next row would lie on the excluded top edge.
    const SpriteRenderer& scaled = Region("engine_test_red", {0, 0, 0}, {2, 0.5f, 1});
    EXPECT_EQ(Grid({&scaled}, 1).size(), 4u) << "the outline follows the renderer's scale";
}

// A disc keeps only points inside it; a second region over the first adds nothing near a kept point; no
// spacing, or no picture, gives no points.
TEST_F(StagePointsTest, TheGridKeepsPointsInsideAndApartOnly) {
    const SpriteRenderer& disc = Region("engine_test_mask", {3, 1, 0});
    Points points = Grid({&disc}, 0.25f);
    ASSERT_FALSE(points.empty());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(Vec2::Distance({points[i].x, points[i].y}, {3, 1}), 1.0f);
        // Each point is compared with the ones before it, so every pair is tested once. The limit
        // of 0.1 is far below the spacing of 0.25 and catches only near duplicates.
        for (size_t j = 0; j < i; ++j) EXPECT_GT(Vec3::Distance(points[i], points[j]), 0.1f);
    }
    // Passing the same disc twice must give the same points in the same order, since each
    // candidate of the second pass lies on a point already kept.
    EXPECT_EQ(Grid({&disc, &disc}, 0.25f), points);
    EXPECT_TRUE(isVectorExistsInList({3.1f, 1, 0}, {{3, 1, 0}}));
    EXPECT_FALSE(isVectorExistsInList({3.2f, 1, 0}, {{3, 1, 0}}));
    EXPECT_TRUE(Grid({&disc}, 0).empty());
    SpriteRenderer& blank = Region("engine_test_red", {}, {1, 1, 1});
    blank.SetSprite(nullptr);
    EXPECT_TRUE(Grid({&blank}, 0.5f).empty());
}

// Every car template carries its point sets, laid out over its pictures and baked inactive under their views,
// with the positions the generator found; the component is registered with the car, the points are not.
TEST_F(StagePointsTest, EveryCarTemplateBakesItsSets) {
    using enum CarStagePointTypes;
    for (const char* name : kCars) {
        SCOPED_TRACE(name);
        GameObject& car = Car(name);
        // Comparing with an empty list, rather than testing for emptiness, prints the broken rules
        // when the check fails.
        EXPECT_EQ(CheckCarStagePoints(car), std::vector<std::string>{});
        auto& sets = *car.GetComponent<ECreatStagePointComponent>();
        EXPECT_GE(sets.FoamPoints.size(), 5u);
        EXPECT_GE(sets.WindShieldPoints.size(), 5u);
        EXPECT_GE(sets.RadiatorFoamPoints.size(), 4u);
        EXPECT_TRUE(sets.RustPoints.empty()) << "the rust set has positions only";
        EXPECT_EQ(sets.GetPoints(Foam), sets.CurrentStagePoints.Foam_Positions);
        for (auto [type, positions] : {std::pair{Foam, &sets.CurrentStagePoints.Foam_Positions},
                                       {WindShieldDirt, &sets.CurrentStagePoints.WindShield_Dirt_Positions},
                                       {RadiatorDirt, &sets.CurrentStagePoints.Radiator_Dirt_Positions}}) {
            const auto& list = *sets.PointsOf(type);
            // Points and positions are paired by index, so unequal lengths must stop the test
            // before the loop reads past the shorter list.
            ASSERT_EQ(list.size(), positions->size());
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_NEAR(Vec3::Distance(list[i]->GetTransform().Position(), (*positions)[i]), 0, 1e-4f);
            }
        }
        EXPECT_EQ(sets.FoamPoints[0]->GetTransform().Parent()->GetGameObject().Path(),
                  car.Path() + "/DefaultElement/FoamPoints");
    }
}

// What a broken car is told, one breach each.
TEST_F(StagePointsTest, TheRulesNameWhatACarBreaks) {
    struct Row {
        const char* what;
        // Takes both the car and its component because some breaches lie in the point sets and
        // others in the car's EntityCProvider.
        std::function<void(GameObject&, ECreatStagePointComponent&)> breakIt;
        const char* line;
    };
    // Texts with a car name are tied to Car_Truck, which the loop builds. A point shared by two
    // sets is reported against the later one: it is added to WindShield, yet the message names
    // WindShieldDirt.
    const Row rows[] = {
        {"an empty set", [](GameObject&, ECreatStagePointComponent& s) { s.RadiatorFoamPoints.clear(); },
         "Car_Truck: ECreatStagePointComponent.Radiator: the set has no points"},
        {"an active point",
         [](GameObject&, ECreatStagePointComponent& s) { s.FoamPoints[2]->GetGameObject().SetActive(true); },
         "Car_Truck: ECreatStagePointComponent.Foam point 2: is active"},
        {"a point in two sets",
         [](GameObject&, ECreatStagePointComponent& s) { s.WindShieldPoints.push_back(s.WindShieldDirtPoints[0]); },
         "Car_Truck: ECreatStagePointComponent.WindShieldDirt point 0: is in another set too"},
        {"a point under another view",
         [](GameObject&, ECreatStagePointComponent& s) { s.RadiatorDirtPoints.push_back(s.FoamPoints[0]); },
         "is not under its view"},
        {"a registered point",
         [](GameObject& car, ECreatStagePointComponent& s) {
             car.GetComponent<EntityCProvider>()->Components.emplace_back(s.FoamPoints[0].Get());
         },
         "Car_Truck: EntityCProvider lists a stage point; the points are not registered"},
        {"an unregistered component",
         [](GameObject& car, ECreatStagePointComponent&) {
             auto& list = car.GetComponent<EntityCProvider>()->Components;
             std::erase(list, WeakRef<AbstractEntityComponent>(car.GetComponent<ECreatStagePointComponent>()));
         },
         "Car_Truck: ECreatStagePointComponent is not listed in the car's EntityCProvider"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new car for each row keeps one breach from showing up in the next row's messages.
        GameObject& car = Car("Car_Truck");
        row.breakIt(car, *car.GetComponent<ECreatStagePointComponent>());
        std::vector<std::string> problems = CheckCarStagePoints(car);
        ASSERT_FALSE(problems.empty());
        bool named = false;
        // One breach can break several rules, as a foam point added to the radiator dirt is also
        // in two sets, so the expected text may appear in any message.
        for (const std::string& p : problems) named = named || p.find(row.line) != std::string::npos;
        EXPECT_TRUE(named) << problems.front();
    }
}

}  // namespace
