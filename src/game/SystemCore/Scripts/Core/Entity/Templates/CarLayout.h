#pragma once

#include <string>
#include <vector>

#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityChangeItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// What tells one car type's template from another's: its name, its sprites, its size, its scanning targets and
// how many of them a client brings broken.
struct CarLayout {
    // A scanning target: the station that repairs it, the part and the look it takes when broken.
    struct Target {
        ModuleType Station;
        EntityItemType Item;
        EntityChangeItemType Change;
    };

    EntitySelectType Type = EntitySelectType::PassengerCar;
    // The name the template is registered under, and its root's name.
    std::string TemplateName;
    // The prefix of the car type's sprites in catalog-cars.json: "car_" + Tag + "_...".
    std::string Tag;
    // The body's size in world units; the parts are placed on it.
    engine::Vec2 Body{2.6f, 1.0f};
    // The skeletal car's scale.
    float SkeletonScale = 1;
    std::vector<Target> Targets;
    int CountBroken = 3;

    // "car_<Tag>_<part>".
    std::string Sprite(const std::string& part) const { return "car_" + Tag + "_" + part; }
    // A point on the body, in fractions of its size from its centre.
    engine::Vec3 On(float x, float y) const { return {Body.x * x, Body.y * y, 0}; }
};

}  // namespace game
