#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

using namespace engine;
using namespace game;

namespace {

// A whole car template with its stage points, built out of sight and destroyed again.
void BM_BuildCarTemplate(benchmark::State& state) {
    Engine engine;
    RegisterCarTemplates();
    GameObject& holder = engine.CreateGameObject("Holder");
    holder.SetActive(false);
    for (auto _ : state) {
        GameObject* car = engine.Instantiate("Car_Truck", &holder.GetTransform());
        engine.Destroy(*car);
        engine.Step();
    }
}
BENCHMARK(BM_BuildCarTemplate)->Unit(benchmark::kMillisecond);

// The foam grid over the truck's body at its spacing.
void BM_FoamGridOverABody(benchmark::State& state) {
    Engine engine;
    auto& body = engine.CreateGameObject("Body").AddComponent<SpriteRenderer>();
    body.SetSprite(SpriteCatalog::Of(engine).Get("car_truck_yellow_body"));
    std::vector<const SpriteRenderer*> regions{&body};
    for (auto _ : state) benchmark::DoNotOptimize(StaggeredOutlineGrid(regions, 0.5f));
}
BENCHMARK(BM_FoamGridOverABody)->Unit(benchmark::kMicrosecond);

}  // namespace
