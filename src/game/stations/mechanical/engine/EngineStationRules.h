#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules the engine station's data must meet for its steps to end, one line per breach (empty when all hold),
// each naming the object, the field and the rule.
//
// On a car template:
// - it has an EEngineGearsSystemComponent and an ECreatSmokeAirGunComponent, both listed in its EntityCProvider;
// - _brokenGear is at least 1 (with no broken gear the broken-gears and new-gears steps never end) and at most the
//   number of slots; every slot has its gear, with a picture, a circle collider and a dot, and four looks;
// - it has at least one dust puff (with none the air-gun step never ends), each with a picture, inactive, and
//   with _layer's lower order at most its higher one.
std::vector<std::string> CheckEngineCar(engine::GameObject& car);

// Under a station's root (its steps): every EngineAirGunComponent shows at least one puff and has a puff picture;
// every EngineGearsReplacementComponent has at least `mostBroken` conveyor gears (the most a car breaks), each with
// a picture and a circle collider.
std::vector<std::string> CheckEngineSteps(engine::GameObject& root, int mostBroken);

}  // namespace game
