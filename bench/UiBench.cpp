#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

using namespace engine;

namespace {

// A screen canvas as the game builds it, with 1,000 widgets: 20 windows of 49 images each, a window's images in
// seven rows of seven anchored across it, stretched and corner-anchored alike; every fourth window hidden.
struct UiScene {
    Engine engine;
    std::vector<RectTransform*> widgets;

    UiScene() {
        Screen::Of(engine).SetSize(1280, 720);
        engine.CreateGameObject("Main Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
        GameObject& canvas = engine.CreateGameObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.ReferenceResolution = {1920, 1080};
        scaler.MatchWidthOrHeight = 1;
        for (int w = 0; w < 20; ++w) AddWindow(canvas, w);
        engine.Step();
    }

    RectTransform& Add(GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 at) {
        GameObject& go = engine.CreateGameObject("widget", &parent.GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        go.AddComponent<Image>();
        widgets.push_back(&rt);
        return rt;
    }

    void AddWindow(GameObject& canvas, int index) {
        RectTransform& window = Add(canvas, {0, 0}, {1, 1}, {-200, -100}, {0, 0});
        for (int i = 0; i < 49; ++i) {
            float x = static_cast<float>(i % 7) / 7, y = static_cast<float>(i / 7) / 7;
            if (i % 2 == 0) {
                Add(window.GetGameObject(), {x, y}, {x + 1.0f / 7, y + 1.0f / 7}, {-8, -8}, {0, 0});
            } else {
                Add(window.GetGameObject(), {x, y}, {x, y}, {60, 40}, {30, 20});
            }
        }
        if (index % 4 == 3) window.GetGameObject().SetActive(false);
    }
};

// A headless frame with the canvas and nothing to lay out.
void BM_UiFrame1000WidgetsUnchanged(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_UiFrame1000WidgetsUnchanged)->Unit(benchmark::kMicrosecond);

// The same frame after one window was resized: its images are laid out again, nothing else.
void BM_UiFrame1000WidgetsOneChanged(benchmark::State& state) {
    UiScene scene;
    RectTransform& window = *scene.widgets.front();
    float grow = 0;
    for (auto _ : state) {
        grow = grow > 50 ? 0 : grow + 1;
        window.SetSizeDelta({-200 + grow, -100});
        scene.engine.Step();
    }
}
BENCHMARK(BM_UiFrame1000WidgetsOneChanged)->Unit(benchmark::kMicrosecond);

// The peer: a headless frame of an engine with no UI at all.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
