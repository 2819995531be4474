/*
 * Works out the rust stain positions of a car template from the bounds of its body picture and
 * stores them in the body's local space. The checks come before the component is added, so a
 * refused car is left as it was.
 */
#include "game/stations/bodywork/derust/RustPointsBuilder.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace game {

namespace {

constexpr int kStains = 12;
// The stains keep to the body's middle: this share of its width, rows this share of its height off its centre.
constexpr float kWidthUsed = 0.8f;
constexpr float kRowOffset = 0.14f;

}  // namespace

ERustPointCalculatorComponent& BuildRustPoints(engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its rust stains");
    engine::Transform* found = car.GetTransform().Find("DefaultElement/Corpys");
    auto* body = found ? found->GetGameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!body || !body->Sprite()) throw std::logic_error("The car " + car.Name() + " has no body picture to derust");
    auto& calculator = car.AddComponent<ERustPointCalculatorComponent>();
    calculator.TargetSpriteRenderer = body;
    engine::Bounds bounds = body->Bounds();
    engine::Vec3 size = bounds.Size();
    for (int i = 0; i < kStains; ++i) {
        // Takes the middle of one of twelve equal cells, centred on zero: i = 0 gives 0.042 - 0.5
        // = -0.458, times 0.8 about -0.367 of the width, and i = 11 gives +0.367. Even stains go
        // 14% of the height above the centre, odd ones as far below.
        float x = bounds.Center.x + size.x * kWidthUsed * ((static_cast<float>(i) + 0.5f) / kStains - 0.5f);
        float y = bounds.Center.y + size.y * (i % 2 == 0 ? kRowOffset : -kRowOffset);
        // The bounds are in world space; converted to local positions, the stains follow the body
        // wherever the car is put.
        calculator.RustPoints.push_back(body->GetTransform().InverseTransformPoint({x, y, bounds.Center.z}));
    }
    registry->Components.emplace_back(&calculator);
    return calculator;
}

}  // namespace game
