/*
 * Builds the station-choice hub under a stage: the tutor with its paw hint, the part that controls
 * the floor, and one list of station icons for each car type. BuildHub sets the order: the tutor
 * and floor parts go into a registry first, and the icons are then built with a reference to that
 * registry. Icon pictures, tap areas and name tags all take their place from
 * HubLayout::IconOffset. Animation names are put together from car and suffix and checked while
 * building, so a wrong name stops the build with an exception.
 */
#include "game/visit/Hub/HubTemplate.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/visit/Hub/SelectModuleComponent.h"
#include "game/visit/Hub/SubControlingBackgroundComponent.h"
#include "game/visit/Hub/SubScanningTutorComponent.h"
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

// The paw's fingertip is at the top left of its picture.
constexpr engine::Vec3 kPawUnderPoint{0.2f, -0.35f, 0};
// The tag naming the station covers the foot of the picture.
constexpr float kTagBelowIcon = 0.3f;

// These prefixes are the first half of enum names in Ikons_SkeletonData, so their spelling must
// match that enum exactly, "MonsterTruk" included. A car type without a case uses the "Car"
// animations.
const char* IconPrefix(EntitySelectType type) {
    switch (type) {
        case EntitySelectType::Minivan:
            return "Van";
        case EntitySelectType::MonsterTruck:
            return "MonsterTruk";
        case EntitySelectType::Truck:
            return "Truck";
        case EntitySelectType::SportCar:
            return "SportCar";
        default:
            return "Car";
    }
}

engine::GameObject& Child(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                          bool active = true) {
    engine::GameObject& go = engine.CreateGameObject(name, &parent);
    go.SetActive(active);
    return go;
}

// The icon object starts inactive and is not moved itself. The collider and the picture are both
// shifted by the same offset, which keeps the tap area on the picture. Changing one without the
// other would make taps miss.
SubSelectModuleButtonComponent& BuildIcon(engine::Engine& engine, engine::Transform& list, EntitySelectType car,
                                          ModuleType station, SubModuleProvider& parts) {
    engine::GameObject& go = Child(engine, engine::EnumName(station), list, false);
    auto& collider = go.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(HubLayout::TapRadius);
    const engine::Vec2 offset = HubLayout::IconOffset(station);
    collider.SetOffset(offset);
    auto& icon = go.AddComponent<SubSelectModuleButtonComponent>();
    icon._subProvider = &parts;
    icon.IsUsed = true;
    icon.Type = station;
    icon._collider = &collider;
    // For a Truck these become Truck_Start, Truck_End1 and Truck_End2. They belong to the "Ikons"
    // skeleton loaded below, so the skeleton and the enum have to change together.
    icon._start = IconAnimation(car, "Start");
    icon._end = IconAnimation(car, "End1");
    icon._fade = IconAnimation(car, "End2");
    SkeletonRig picture = BuildSkeletonRig(engine, "Icon", &go.GetTransform(), "Ikons");
    picture.Object->GetTransform().SetLocalPosition(engine::Vec3(offset, 0));
    picture.Object->GetTransform().SetLocalScale({HubLayout::IconScale, HubLayout::IconScale, 1});
    picture.World->SetSortingOrder(HubLayout::IconOrder);
    icon._icons = picture.Launcher;
    // Drawn one order above the picture so that it is not hidden by it. For the windshield
    // station, offset (-0.2, 1.1), the tag lands at (-0.2, 0.8).
    AddStageSprite(engine, "Tag", go.GetTransform(), {offset.x, offset.y - kTagBelowIcon, 0},
                   "visit_hub_" + engine::EnumName(station), HubLayout::IconOrder + 1);
    return icon;
}

SubScanningBtnModel BuildIconList(engine::Engine& engine, engine::Transform& hub, EntitySelectType car,
                                  SubModuleProvider& parts) {
    engine::GameObject& list = Child(engine, engine::EnumName(car), hub);
    SubScanningBtnModel model;
    model.EntitySelectType = car;
    std::vector<ModuleType> seen;
    for (ModuleType station : CarTargetStations(car)) {
        // A car may list a station more than once, but it gets a single icon, at the place of its
        // first mention.
        if (std::find(seen.begin(), seen.end(), station) != seen.end()) continue;
        seen.push_back(station);
        model.SubSelectButton.emplace_back(&BuildIcon(engine, list.GetTransform(), car, station, parts));
    }
    return model;
}

SubScanningTutorComponent& BuildTutor(engine::Engine& engine, engine::Transform& hub) {
    engine::GameObject& go = Child(engine, "Tutor", hub);
    auto& tutor = go.AddComponent<SubScanningTutorComponent>();
    tutor.IsUsed = true;
    tutor._timeBefore = 5;
    tutor._timeAfter = 1;
    // The hint is the switch and the anchor: the paw hangs below it, shifted right and down, so
    // placing the hint on a target puts the fingertip there instead of the picture's middle.
    engine::GameObject& hint = Child(engine, "Hint", go.GetTransform(), false);
    SkeletonRig paw = BuildSkeletonRig(engine, "Paw", &hint.GetTransform(), "Hand_Cat");
    paw.Object->GetTransform().SetLocalPosition(kPawUnderPoint);
    paw.World->SetSortingOrder(HubLayout::PawOrder);
    tutor._hintTrans = &hint;
    tutor._launcher = paw.Launcher;
    return tutor;
}

}  // namespace

// The body stations share the body, and a car never has two of them broken.
engine::Vec2 HubLayout::IconOffset(ModuleType station) {
    // A station without a case gets the upper-left default spot, so a new station that can appear
    // beside another one there needs its own case.
    switch (station) {
        case ModuleType::WindShieldModule:
            return {-0.2f, 1.1f};
        case ModuleType::EngineModule:
            return {0.3f, 1.3f};
        case ModuleType::WashRadiatorModule:
            return {0.9f, 0.3f};
        case ModuleType::PuzzleModule:
            return {0.8f, 1.2f};
        case ModuleType::RemoveModule:
        case ModuleType::InflatingModule:
            return {0, -1.0f};
        default:
            return {-0.9f, 1.3f};
    }
}

SpineCustom::Enum::Ikons_SkeletonData IconAnimation(EntitySelectType type, const std::string& suffix) {
    // The name is only known at run time, so the compiler cannot check it. The lookup below turns
    // a missing animation into std::invalid_argument with the full name in its text.
    std::string name = std::string(IconPrefix(type)) + "_" + suffix;
    auto animation = engine::TryParseEnum<SpineCustom::Enum::Ikons_SkeletonData>(name);
    if (!animation) throw std::invalid_argument("The icons skeleton has no animation " + name);
    return *animation;
}

SelectModuleComponent& BuildHub(engine::Engine& engine, AbstractModuleModel& stage, engine::GameObject& floor) {
    engine::GameObject& go = Child(engine, "Hub", stage.GetTransform());
    auto& hub = AddStageComponent<SelectModuleComponent>(stage, go);
    SubScanningTutorComponent& tutor = BuildTutor(engine, go.GetTransform());
    engine::GameObject& background = Child(engine, "Background", go.GetTransform());
    auto& floorPart = background.AddComponent<SubControlingBackgroundComponent>();
    floorPart.IsUsed = true;
    // The floor is the caller's object and stays where it is in the scene. The "Background" child
    // carries only the part that refers to it.
    floorPart._backBottomPart = &floor;
    // Has to exist before the loop below, since every icon stores a pointer to this registry. The
    // icons themselves are not among the parts listed here; the hub reaches them through
    // _subComponentBtns.
    SubModuleProvider& parts = AddPartRegistry(hub, {&tutor, &floorPart});
    for (EntitySelectType car : engine::EnumValues<EntitySelectType>()) {
        // None would otherwise get a list of its own, with the "Car" names from the default in
        // IconPrefix.
        if (car == EntitySelectType::None) continue;
        hub._subComponentBtns.push_back(BuildIconList(engine, go.GetTransform(), car, parts));
    }
    return hub;
}

}  // namespace game
