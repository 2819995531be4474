/*
 * Builds the game scene headless with one tool module in place of its stages, then drags each
 * washing tool over the car with a simulated pointer and checks what the body points show and
 * report. The fixture constructor loads the scene, whose builder fills the tool sets through a
 * file-level pointer, and taps the start button to bring the car. In the first test the order of
 * passes matters: the brush works on what the foam pistol left and the water on what the brush
 * left. Reports are counted per point and pass, so the pass name has to be set before a sweep
 * starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/tools/BrushToolsBuilder.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"
#include "support/HeadlessEngine.h"
#include "support/ToolStages.h"

using namespace engine;
using namespace game;

namespace {

// Where the test module keeps the tool sets it built, for the running test.
struct Sets {
    // Each set stays empty until the scene builder emplaces it, because the tools can only be
    // built once their stage objects exist.
    std::optional<FoamPistolTools> foam;
    std::optional<AirGunTools> air;
    std::optional<WaterPistolTools> water;
    std::optional<BrushTools> brush;
};
// Lets the static scene builder reach the running fixture's sets. It is set before the scene loads
// and cleared in the destructor, so it never outlives the sets it points to.
Sets* g_sets = nullptr;

// The real game scene whose only stage is a module holding the four tool sets. The start button brings a dressed
// car; the module then shows the car's body and gets its body points ready for a wash.
class WashTools : public testing_support::HeadlessEngine {
protected:
    // The order is fixed: the pointer to the sets comes first because loading the scene writes
    // through it, and the scene must be loaded and stepped before the driver can tap its start
    // button.
    WashTools() {
        g_sets = &sets;
        RegisterGame(Engine());
        Engine().Scenes().Register(GameSceneIndex, "Game", [](engine::Engine& e, Scene& s) {
            BuildGameScene(e, s);
            AddToolModule(e, s);
        });
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
        driver = std::make_unique<GameDriver>(Engine());
        driver->Screenshot = [this](const std::string& path) { return sdl::RenderToPng(Engine(), path); };
        EXPECT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
        StepSeconds(1);
    }
    ~WashTools() override { g_sets = nullptr; }

    // Runs after BuildGameScene, since it looks up the GameScene root and its ModuleSystem child.
    // Each tool set gets a stage of its own, and is built with that stage's transform and
    // component provider.
    static void AddToolModule(engine::Engine& e, Scene& scene) {
        GameObject* root = nullptr;
        for (GameObject* r : scene.Roots()) {
            if (r->Name() == "GameScene") root = r;
        }
        auto* modules = root->GetTransform().Find("ModuleSystem")->GetGameObject().GetComponent<ModuleSystem>();
        GameObject& object = e.CreateGameObject("WashTools", &modules->GetTransform());
        auto& module = object.AddComponent<testing_support::ToolModule>();
        module.Type = ModuleType::ClientArrival;
        module.OnInitialized = [](testing_support::ToolModule& m) { ShowBody(m); };
        auto& foam = module.AddStage(e, "Foam");
        g_sets->foam.emplace(BuildFoamPistolTools(e, foam.GetTransform(), foam.Provider()));
        auto& air = module.AddStage(e, "AirGun");
        g_sets->air.emplace(BuildAirGunTools(e, air.GetTransform(), air.Provider()));
        auto& water = module.AddStage(e, "Water");
        g_sets->water.emplace(BuildWaterPistolTools(e, water.GetTransform(), water.Provider()));
        auto& brush = module.AddStage(e, "Brush");
        g_sets->brush.emplace(BuildBrushTools(e, brush.GetTransform(), brush.Provider()));
        object.SetActive(false);
        modules->_allModulesList = {&module};  // in place of the scene's visit stages
    }
    // Needs the module's model to be an EntityBaseModel already, so it is hooked to OnInitialized
    // instead of being called while the scene is built.
    static void ShowBody(testing_support::ToolModule& module) {
        auto* car = dynamic_cast<EntityBaseModel*>(module.Model.Get());
        auto* groups = car->GetEntityComponent<ESelectParentElementComponent>();
        groups->EnableModelElement(groups->DefaultElement);
    }

    // Looks the module up by its scene path on every call, so it needs the driver and a car that
    // has already been brought in.
    EntityBaseModel& Car() {
        return *dynamic_cast<EntityBaseModel*>(
            driver->Find("GameScene/ModuleSystem/WashTools")->GetComponent<testing_support::ToolModule>()->Model.Get());
    }
    std::vector<EFoamPointComponent*> Points() {
        std::vector<EFoamPointComponent*> points;
        for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints) {
            points.push_back(ref.Get());
        }
        return points;
    }
    // Every body point clear and waiting, reporting to `reports` under the kind of the pass running.
    void Prepare() {
        const Sprite* foam = SpriteCatalog::Of(Engine()).Get("wash_foam");
        const Sprite* stain = SpriteCatalog::Of(Engine()).Get("wash_stain");
        std::vector<EFoamPointComponent*> points = Points();
        // The index identifies the point in the reports, while the pass name is read only when a
        // point reports. One Init therefore also serves the later brush and water passes, which
        // don't prepare the points again.
        for (size_t i = 0; i < points.size(); ++i) {
            points[i]->SetVisuals(1.2f, foam, false);
            points[i]->GetGameObject().SetActive(true);
            points[i]->Radiator = true;
            points[i]->Init([this, i] { ++reports[{i, pass}]; }, stain);
        }
    }
    // Presses `from`, visits every body point in turn, releases.
    void Sweep(Vec3 from, bool xOnly = false) {
        driver->PointerDownWorld(0, from);
        Step();
        Vec3 at = from;
        // Moves in six steps per point with a frame after each, so the tool passes over the space
        // between points instead of jumping. At i = 3 the pointer is halfway. With xOnly the
        // height of the press is kept and only x follows the points.
        for (EFoamPointComponent* point : Points()) {
            Vec3 to = point->GetTransform().Position();
            if (xOnly) to.y = from.y;
            for (int i = 1; i <= 6; ++i) {
                driver->PointerMoveWorld(0, at + (to - at) * (i / 6.0f));
                Step();
            }
            at = to;
        }
        // Holds the pointer on the last point before the release, so that point gets spray time
        // too.
        driver->HoldStill(0.2);
        driver->PointerUpWorld(0, at);
        Step();
    }
    // Each point reported exactly once in this pass.
    void ExpectOneReportEach(const std::string& kind) {
        // A point that never reported reads as 0 and fails here. The extra parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        for (size_t i = 0; i < Points().size(); ++i) EXPECT_EQ((reports[{i, kind}]), 1) << kind << " point " << i;
    }

    Sets sets;
    std::unique_ptr<GameDriver> driver;
    // Number of reports, keyed by point index and the pass running when the report came.
    std::map<std::pair<size_t, std::string>, int> reports;
    std::string pass;
};

// Each tool dragged across the dressed car's body points: the air gun and the foam pistol foam them (opaque, mask
// on), the brush soaps them (half transparent) and the water pistol rinses them (clear within 0.2 s), each point
// reporting once per kind of spray.
TEST_F(WashTools, EachToolWorksTheBodyPoints) {
    ASSERT_FALSE(Points().empty()) << driver->DumpHierarchy();
    for (bool airGun : {true, false}) {
        pass = airGun ? "air gun" : "foam";
        SCOPED_TRACE(pass);
        // Both guns must start from clear points, otherwise the second would find the foam of the
        // first.
        Prepare();
        // The two handles share a type, but the pistols don't, so one is cast to their common base
        // to let a single expression pick either.
        SubPistolDragComponent& handle = airGun ? sets.air->Handle : sets.foam->Handle;
        (airGun ? static_cast<BasePistolToolComponent&>(sets.air->Pistol) : sets.foam->Pistol).SetDrag({});
        ASSERT_TRUE(driver->WaitFor([&] { return handle.IsDraggable; }, 2));
        Sweep(handle.GetTransform().Position());
        for (EFoamPointComponent* point : Points()) {
            EXPECT_EQ(point->FoamType, FoamType::Bubble);
            EXPECT_TRUE(point->Sr->Enabled());
            EXPECT_FLOAT_EQ(point->Sr->GetColor().a, 1);
            EXPECT_TRUE(point->_mask->Enabled());
        }
        ExpectOneReportEach(pass);
    }

    pass = "brush";
    sets.brush->Brush.SetDrag({});
    sets.brush->Effect.SetBrushEffect();
    ASSERT_TRUE(driver->WaitFor([&] { return sets.brush->Handle.IsDraggable; }, 2));
    // The brush is dragged sideways only, at the height where its handle was pressed.
    Sweep(sets.brush->Handle.GetTransform().Position(), true);
    for (EFoamPointComponent* point : Points()) {
        EXPECT_EQ(point->FoamType, FoamType::Brush);
        EXPECT_FLOAT_EQ(point->Sr->GetColor().a, 0.5f);
        EXPECT_FALSE(point->_mask->Enabled());
    }
    ExpectOneReportEach("brush");

    pass = "water";
    WaterPistolTools& water = *sets.water;
    water.Pistol.SetPistol({});
    water.Line.SetWaterLine();
    water.Effect.SetEffect();
    ASSERT_TRUE(driver->WaitFor([&] { return water.Aim.IsDraggable; }, 2));
    Sweep(water.Aim.GetTransform().Position());
    // Leaves time for the points reached last to finish clearing before they are checked.
    StepSeconds(0.2);
    for (EFoamPointComponent* point : Points()) {
        EXPECT_EQ(point->FoamType, FoamType::None);
        EXPECT_TRUE(point->Clean());
        EXPECT_FALSE(point->Sr->Enabled());
    }
    ExpectOneReportEach("water");
    // Four passes give four keys per point, so 5 points would make 20.
    EXPECT_EQ(reports.size(), 4 * Points().size()) << "no point reported twice, nor for another kind";
}

// Mid-jet the splash plays Idle where the jet ends, over the car.
TEST_F(WashTools, AScreenshotMidJet) {
    WaterPistolTools& water = *sets.water;
    water.Pistol.SetPistol({});
    water.Line.SetWaterLine();
    water.Effect.SetEffect();
    ASSERT_TRUE(driver->WaitFor([&] { return water.Aim.IsDraggable; }, 2));
    Vec3 from = water.Aim.GetTransform().Position();
    Vec3 to = Points().front()->GetTransform().Position();
    driver->PointerDownWorld(0, from);
    Step();
    // Twenty small moves bring the aim to the first body point, and the pointer is never released,
    // so the jet is still running for the checks and the picture.
    for (int i = 1; i <= 20; ++i) {
        driver->PointerMoveWorld(0, from + (to - from) * (i / 20.0f));
        Step();
    }
    GameObject& splash = water.Line._waterTrans->GetGameObject();
    EXPECT_TRUE(driver->IsVisible(splash));
    EXPECT_EQ(splash.GetComponent<SkeletonAnimation>()->AnimationState().GetCurrent(0).Animation().Name(), "Idle");
    EXPECT_GT(water.Line.WaterDistance(), 3);
    std::string path = std::string(GARAGE_BINARY_DIR) + "/wash-jet.png";
    // Removes a picture left by an earlier run, so the file found afterwards must come from this
    // one.
    std::filesystem::remove(path);
    ASSERT_TRUE(driver->Screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
