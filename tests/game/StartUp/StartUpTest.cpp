/*
 * Checks the start-up components on a headless engine: the camera size chosen from the screen's
 * aspect, the background that follows the camera, the multi-touch switch, and the splash that
 * leads into loading the game scene. The small tests build one component and read its effect on
 * the camera, its own object or the input state. The loading test builds a whole scene in its
 * fixture and steps frames until the new scene has replaced it, so the fixture holds what it
 * watches through weak references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Canvas.h"
#include "game/SystemCore/Scripts/Core/StartUp/AdminSystem.h"
#include "game/SystemCore/Scripts/Core/StartUp/GameResolutionScaler.h"
#include "game/SystemCore/Scripts/Core/StartUp/LoadingSceneManager.h"
#include "game/SystemCore/Scripts/Core/StartUp/MoveBGCamera.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class StartUp : public testing_support::HeadlessEngine {
protected:
    // Has to run before a scaler or background follower is added, as these work on the camera that
    // already exists. The z of -10 differs from the background's 0, so a follower that copied z
    // would be noticed.
    Camera& MakeCamera() {
        GameObject& go = Create("Main Camera");
        go.GetTransform().SetPosition({0, 0, -10});
        return go.AddComponent<Camera>();
    }
};

TEST_F(StartUp, CameraSizeFollowsTheAspectThroughTheCurve) {
    struct Row {
        int w, h;
        float want;
    };
    // The default curve is linear from (0,0) to (1,1): 4:3 reads it at 1, 20:9 and wider at 0.
    const float span = GameResolutionScaler::MaxCamSize - GameResolutionScaler::MinCamSize;
    // The aspects from 4:3 to 20:9 span 20/9 - 4/3 = 8/9. For 1600x900 the aspect is 16/9, which
    // is 4/9 past 4:3 and so half of the span: the curve reads 0.5 and the size lies midway
    // between the two limits.
    const Row rows[] = {
        {1024, 768, GameResolutionScaler::MaxCamSize},
        {800, 800, GameResolutionScaler::MaxCamSize},  // narrower than 4:3 is treated as 4:3
        {2000, 900, GameResolutionScaler::MinCamSize},
        {3000, 900, GameResolutionScaler::MinCamSize},
        {1600, 900, GameResolutionScaler::MinCamSize + (1 - (16.0f / 9 - 4.0f / 3) / (8.0f / 9)) * span},
    };
    Camera& cam = MakeCamera();
    for (const Row& r : rows) {
        Screen::Of(Engine()).SetSize(r.w, r.h);
        // The size is expected right after the component is added, without a step, so the screen
        // size must be set first. Scalers from earlier rows stay in the scene.
        Create("scaler").AddComponent<GameResolutionScaler>();
        EXPECT_NEAR(cam.OrthographicSize(), r.want, 1e-3) << r.w << "x" << r.h;
    }
}

TEST_F(StartUp, CurveValuesOutsideZeroToOneAreClamped) {
    Camera& cam = MakeCamera();
    Screen::Of(Engine()).SetSize(1024, 768);
    // Building through a function puts the custom curve in place before Instantiate returns the
    // object.
    Engine().Instantiate(
        [](engine::Engine& e) -> GameObject& {
            GameObject& go = e.CreateGameObject("scaler");
            // Both keys hold the value 2, so the curve reads 2 at any aspect; unclamped, the size
            // would be one whole span above the maximum.
            go.AddComponent<GameResolutionScaler>()._camSizeCurve = AnimationCurve{{0, 2, 0, 0}, {1, 2, 0, 0}};
            return go;
        },
        nullptr);
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), GameResolutionScaler::MaxCamSize);
}

TEST_F(StartUp, BackgroundFollowsTheCameraEveryPhysicsStep) {
    Camera& cam = MakeCamera();
    GameObject& bg = Create("bg");
    bg.AddComponent<MoveBGCamera>();
    cam.GetTransform().SetPosition({3, -2, -10});
    Step();
    // Only x and y follow the camera; the background keeps its own z of 0.
    EXPECT_EQ(bg.GetTransform().Position(), (Vec3{3, -2, 0}));
}

TEST_F(StartUp, AdminSystemSetsMultiTouch) {
    // Going from true to false makes the second pass prove that the component also clears the
    // setting, not just that it sets it.
    for (bool on : {true, false}) {
        Engine().Instantiate(
            [on](engine::Engine& e) -> GameObject& {
                GameObject& go = e.CreateGameObject("admin");
                go.AddComponent<AdminSystem>().UseMultitouch = on;
                return go;
            },
            nullptr);
        EXPECT_EQ(Input::MultiTouch(), on);
    }
}

// A start-up scene with a splash of 0.2 s + 2 x 0.1 s + 3 s, a bar and a text, loading a game scene of ten
// slices at one job per frame.
class StartUpScene : public StartUp {
protected:
    StartUpScene() {
        SetLoadBudget(1);
        std::vector<SceneBuilder> slices(10, [](engine::Engine&, Scene&) {});
        // Only the first slice creates anything; the nine empty ones are there to give the
        // progress further steps.
        slices[0] = [](engine::Engine& e, Scene&) { e.CreateGameObject("GameScene"); };
        Engine().Scenes().Register(1, "Game", std::move(slices), {});
        GameObject& canvas = Create("Canvas");
        canvas.AddComponent<Canvas>();
        auto& splash = Create("Splash", &canvas.GetTransform()).AddComponent<SplashScreen>();
        splash._splashInterval = 0.2f;
        splash._splashFadeDuration = 0.1f;
        splash._splashTolmar = &Create("Tolmar", &canvas.GetTransform()).AddComponent<Image>();
        splash._splashFerrun = &Create("Ferrun", &canvas.GetTransform()).AddComponent<Image>();
        GameObject& panel = Create("LoadPanel", &canvas.GetTransform());
        bar = &Create("Bar", &panel.GetTransform()).AddComponent<Image>();
        text = &Create("Text", &panel.GetTransform()).AddComponent<Text>();
        panel.SetActive(false);
        // The manager's references are filled in after it is added but before a test steps the
        // first frame.
        manager = &Create("Loading").AddComponent<LoadingSceneManager>();
        manager->_splashScreen = &splash;
        manager->_loadPanel = &panel;
        manager->_barImage = bar;
        manager->_progressText = text;
    }
    // These objects go away with the start-up scene while the test is still stepping. A weak
    // reference then tests false, where a plain pointer would dangle.
    WeakRef<Image> bar;
    WeakRef<Text> text;
    WeakRef<LoadingSceneManager> manager;
};

TEST_F(StartUpScene, SplashThenLoadWithProgressAndActivationAtThreeQuarters) {
    double start = Engine().GameTime();
    // The first text to appear marks the end of the splash: 0.2 + 0.2 + 3 = 3.4 s after the start.
    ASSERT_TRUE(StepUntil([&] { return text && !text->GetText().empty(); }, 5));
    EXPECT_NEAR(Engine().GameTime() - start, 0.2 + 2 * 0.1 + 3, 0.03);

    std::vector<std::string> texts;
    // The condition doubles as a sampler that records the text each time it is asked. It must test
    // the reference before reading it, since the text's disappearance is what ends the wait.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!text) return true;
            texts.push_back(text->GetText());
            return false;
        },
        5));
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
    // 0.9 x jobs done / 10, one job a frame: the text climbs by 9 % a frame; the frame that shows 81 % (the first
    // at 0.75 or more) allows the activation and the game scene replaces this one at its end.
    std::vector<std::string> want;
    // The list stops at 72 % because the text showing 81 % is gone before it can be sampled, which
    // leaves nine entries.
    for (int p = 0; p <= 72; p += 9) want.push_back(std::to_string(p) + " %");
    EXPECT_EQ(texts, want);
}

}  // namespace
