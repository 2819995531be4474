#pragma once

#include <string>

#include "engine/Core/Vec.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Ikons_SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AbstractModuleModel;
class SelectModuleComponent;

// Where the icons stand and how they look, in world units.
struct HubLayout {
    // An icon stands on the part it marks; its picture and its tap area (the collider's offset) float beside the
    // part, each kind of part to its own side, so the icons of one car never cover each other or the car.
    static engine::Vec2 IconOffset(ModuleType station);
    static constexpr float IconScale = 0.75f;
    static constexpr float TapRadius = 0.42f;
    static constexpr int IconOrder = 70;
    static constexpr int PawOrder = 75;
};

// The Ikons animation of a car type: "<Car|Van|MonsterTruk|Truck|SportCar>_<suffix>".
SpineCustom::Enum::Ikons_SkeletonData IconAnimation(EntitySelectType type, const std::string& suffix);

// Builds the station-choice hub on `stage` and lists it in the stage's registry: "Hub" with the hub and its part
// registry (the tutor and the floor part), an icon list per car type "Hub/<EntitySelectType>", holding one hidden
// icon "Hub/<EntitySelectType>/<ModuleType>" for each station type the car type's template has a target for (a
// tap area above the part, the Ikons skeleton playing that car type's animations, and a tag naming its station),
// the tutor "Hub/Tutor" (its hint "Hint" holds the cat paw "Paw", a Hand_Cat skeleton) and the floor part
// "Hub/Background", whose floor is `floor`. The reference lives as long as the stage.
SelectModuleComponent& BuildHub(engine::Engine& engine, AbstractModuleModel& stage, engine::GameObject& floor);

}  // namespace game
