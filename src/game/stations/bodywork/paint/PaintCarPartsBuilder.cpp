#include "game/stations/bodywork/paint/PaintCarPartsBuilder.h"

#include <cmath>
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
constexpr int kHalvings = 10;

// The count falls as the spacing grows, row by row rather than smoothly, so the spacing is bisected between a
// half and twice the one the bounds' area suggests, for the widest grid that still gives at least kWantedPoints.
std::vector<engine::Vec3> BodyGrid(const engine::SpriteRenderer& body) {
    const engine::SpriteRenderer* regions[] = {&body};
    engine::Vec3 size = body.Bounds().Size();
    float guess = std::sqrt(size.x * size.y / kWantedPoints);
    float dense = guess * 0.5f;
    float sparse = guess * 2;
    for (int i = 0; i < kHalvings; ++i) {
        float spacing = 0.5f * (dense + sparse);
        bool enough = StaggeredOutlineGrid(regions, spacing).size() >= kWantedPoints;
        (enough ? dense : sparse) = spacing;
    }
    return StaggeredOutlineGrid(regions, dense);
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
