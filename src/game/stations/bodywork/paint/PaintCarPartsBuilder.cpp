#include "game/stations/bodywork/paint/PaintCarPartsBuilder.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

namespace game {

namespace {

constexpr int kWantedPoints = 100;
constexpr int kTolerance = 8;
constexpr int kTries = 8;

// The grid's spacing is fitted to the body's outline: it starts from the bounds' area and is corrected by the
// count each try gives, so every body gets about the same number of points.
std::vector<engine::Vec3> BodyGrid(const engine::SpriteRenderer& body) {
    const engine::SpriteRenderer* regions[] = {&body};
    engine::Vec3 size = body.Bounds().Size();
    float spacing = std::sqrt(size.x * size.y / kWantedPoints);
    std::vector<engine::Vec3> points;
    for (int i = 0; i < kTries; ++i) {
        points = StaggeredOutlineGrid(regions, spacing);
        int count = static_cast<int>(points.size());
        if (std::abs(count - kWantedPoints) <= kTolerance || count == 0) break;
        spacing *= std::sqrt(static_cast<float>(count) / kWantedPoints);
    }
    return points;
}

}  // namespace

EPaintProgressPointCalculatorComponent& BuildPaintProgressPoints(engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its paint points");
    engine::Transform* found = car.GetTransform().Find("DefaultElement/Corpys");
    auto* body = found ? found->GetGameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!body || !body->Sprite()) throw std::logic_error("The car " + car.Name() + " has no body picture to paint");
    auto& calculator = car.AddComponent<EPaintProgressPointCalculatorComponent>();
    calculator.TargetSpriteRenderer = body;
    for (engine::Vec3 world : BodyGrid(*body)) {
        calculator.ProgressPoints.push_back(body->GetTransform().InverseTransformPoint(world));
    }
    registry->Components.emplace_back(&calculator);
    return calculator;
}

}  // namespace game
