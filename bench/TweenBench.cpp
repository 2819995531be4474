#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Engine.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenManager.h"

using namespace engine;

namespace {

class Owner : public Component {};

class Tint : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

private:
    Color _color;
};

// 10,000 endless tweens on 8,000 objects under 100 parents: 7,500 single tweens of eight kinds (moves, scale,
// rotation, fade, float, jump, shake) and 500 eased, yoyo-looping sequences of five tweens each.
struct Scene {
    Engine engine;
    std::vector<float> floats = std::vector<float>(2000);

    Scene() {
        Owner& owner = engine.CreateGameObject("owner").AddComponent<Owner>();
        std::vector<Transform*> parents;
        for (int i = 0; i < 100; ++i) {
            GameObject& p = engine.CreateGameObject("parent");
            p.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
            parents.push_back(&p.GetTransform());
        }
        for (int i = 0; i < 8000; ++i) {
            GameObject& go = engine.CreateGameObject("o", parents[i % 100]);
            AddTween(owner, go, i);
        }
        engine.Step();  // every tween has captured its start
    }

    void AddTween(Owner& owner, GameObject& go, int i) {
        Transform& t = go.GetTransform();
        const float f = static_cast<float>(i % 17);
        switch (i % 8) {
            case 0:
                Tween::Move(owner, t, {f, 2, 0}, 1.3f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tween::LocalMoveX(owner, t, f, 0.7f).SetLoops(-1, LoopType::Restart);
                break;
            case 2:
                Tween::Scale(owner, t, 1.5f, 0.9f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 3:
                Tween::LocalRotate(owner, t, {0, 0, -360}, 1.0f).SetRelative().SetLoops(-1);
                break;
            case 4:
                Tween::Fade(owner, go.AddComponent<Tint>(), 0.0f, 0.6f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 5: {
                float* value = &floats[i / 8];
                Tween::Float(
                    owner, [value] { return *value; }, [value](float v) { *value = v; }, 5, 1.1f)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            case 6:
                Tween::Jump(owner, t, {f, 0, 0}, 1, 2, 0.8f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 7:
                if (i % 16 == 7) {
                    Tween::ShakePosition(owner, t, 1.2f, 0.3f).SetLoops(-1);
                } else {
                    float* value = &floats[1000 + i / 8];
                    Sequence::Create(owner)
                        .Append(Tween::LocalMove(owner, t, {f, 1, 0}, 0.4f))
                        .Join(Tween::Scale(owner, t, 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo))
                        .Append(Tween::LocalRotate(owner, t, {0, 0, 15}, 0.3f))
                        .Join(Tween::Float(
                            owner, [value] { return *value; }, [value](float v) { *value = v; }, 1, 0.3f))
                        .Append(Tween::LocalMoveX(owner, t, -f, 0.2f))
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo);
                }
                break;
        }
    }
};

// One tween phase: every running tween advanced by one 60 fps frame.
void BM_TweenUpdate10000(benchmark::State& state) {
    Scene scene;
    TweenManager& manager = scene.engine.Get<TweenManager>();
    for (auto _ : state) manager.Update();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TweenUpdate10000)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same tweens, for scale.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
