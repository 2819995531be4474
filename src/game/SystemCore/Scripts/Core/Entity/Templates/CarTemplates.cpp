/*
 * Describes the five car types as layouts and makes each one available as a named template. A
 * registered name leads to a small build function, which creates the layout afresh and passes it
 * to CarBuilder. CarTargetStations reads the same layouts without building anything, so its answer
 * matches the targets a built car gets.
 */
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarBuilder.h"

namespace game {

namespace {

using enum ModuleType;
using Change = EntityChangeItemType;
using Item = EntityItemType;

// Each station repairs one target; body stations share the body, each with its own look.
constexpr CarLayout::Target kWash{WashModule, Item::Corpys, Change::Dirt};
constexpr CarLayout::Target kWindShield{WindShieldModule, Item::Window, Change::Dirt};
constexpr CarLayout::Target kRadiator{WashRadiatorModule, Item::Radiator, Change::Dirt};
constexpr CarLayout::Target kEngine{EngineModule, Item::Engine, Change::Broken};
// Changing a wheel uses the left one and inflating the right one, so both can be broken at once
// without sharing a part.
constexpr CarLayout::Target kWheelChange{RemoveModule, Item::Wheel_left, Change::Broken};
constexpr CarLayout::Target kInflating{InflatingModule, Item::Wheel_right, Change::Broken};
constexpr CarLayout::Target kPuzzle{PuzzleModule, Item::Left_light, Change::Broken};
// Derusting and corrosion share both part and look; the station alone tells the two targets apart.
constexpr CarLayout::Target kDerust{DerustModule, Item::Corpys, Change::Rust};
constexpr CarLayout::Target kCorrosion{EliminationCorrosionModule, Item::Corpys, Change::Rust};
constexpr CarLayout::Target kPaint{PaintModule, Item::Corpys, Change::DeRust};

// The values fill CarLayout's fields by position, so reordering those fields means reordering each
// list here. The order of the targets sets their ids: wash is 0 and paint is 9.
CarLayout PassengerCar() {
    return {EntitySelectType::PassengerCar,
            "Car_PassengerCar",
            "passenger",
            {2.6f, 1.0f},
            1.0f,
            {kWash, kWindShield, kRadiator, kEngine, kWheelChange, kInflating, kPuzzle, kDerust, kCorrosion, kPaint},
            3};
}

CarLayout Minivan() {
    return {EntitySelectType::Minivan,
            "Car_Minivan",
            "minivan",
            {2.8f, 1.3f},
            1.1f,
            {kWash, kWindShield, kRadiator, kEngine, kWheelChange, kInflating, kPuzzle, kDerust, kCorrosion, kPaint},
            3};
}

// A monster truck has no lights to swap.
CarLayout MonsterTruck() {
    // Without kPuzzle the later targets move up: derust has id 6 here but 7 on the passenger car,
    // so an id means nothing without its car type. The light parts are still built; they just have
    // no target.
    return {EntitySelectType::MonsterTruck,
            "Car_MonsterTruck",
            "monster",
            {2.7f, 1.2f},
            1.2f,
            {kWash, kWindShield, kRadiator, kEngine, kWheelChange, kInflating, kDerust, kCorrosion, kPaint},
            3};
}

// A truck is not repainted.
CarLayout Truck() {
    return {EntitySelectType::Truck,
            "Car_Truck",
            "truck",
            {3.4f, 1.3f},
            1.25f,
            {kWash, kWindShield, kRadiator, kEngine, kWheelChange, kInflating, kPuzzle, kDerust, kCorrosion},
            3};
}

// A sports car comes with two broken parts, and its low tyres are never flat.
CarLayout SportCar() {
    return {EntitySelectType::SportCar,
            "Car_SportCar",
            "sport",
            {2.7f, 0.8f},
            0.95f,
            {kWash, kWindShield, kRadiator, kEngine, kWheelChange, kPuzzle, kDerust, kCorrosion, kPaint},
            2};
}

// The builder keeps a reference to the layout. The callers' temporary layout lives until the whole
// call ends, which is long enough, and the returned root belongs to the scene, not to the builder.
engine::GameObject& Build(engine::Engine& engine, const CarLayout& layout) {
    return CarBuilder(engine, layout).Build();
}

// A type without a case gets the passenger layout, None included. A new car type needs a case
// here, a build function and a registration.
CarLayout LayoutOf(EntitySelectType type) {
    switch (type) {
        case EntitySelectType::Minivan:
            return Minivan();
        case EntitySelectType::MonsterTruck:
            return MonsterTruck();
        case EntitySelectType::Truck:
            return Truck();
        case EntitySelectType::SportCar:
            return SportCar();
        default:
            return PassengerCar();
    }
}

}  // namespace

// Lists the stations in target order. None must be caught first, or LayoutOf would answer with the
// passenger car's stations.
std::vector<ModuleType> CarTargetStations(EntitySelectType type) {
    std::vector<ModuleType> stations;
    if (type == EntitySelectType::None) return stations;
    // The loop binds to a member of the returned temporary, which keeps the whole layout alive
    // until the loop ends.
    for (const CarLayout::Target& target : LayoutOf(type).Targets) stations.push_back(target.Station);
    return stations;
}

engine::GameObject& BuildPassengerCar(engine::Engine& engine) {
    return Build(engine, PassengerCar());
}
engine::GameObject& BuildMinivan(engine::Engine& engine) {
    return Build(engine, Minivan());
}
engine::GameObject& BuildMonsterTruck(engine::Engine& engine) {
    return Build(engine, MonsterTruck());
}
engine::GameObject& BuildTruck(engine::Engine& engine) {
    return Build(engine, Truck());
}
engine::GameObject& BuildSportCar(engine::Engine& engine) {
    return Build(engine, SportCar());
}

// Each name must match the TemplateName in its layout, as the two are written separately. This has
// to run before a configuration is loaded, since loading rejects names that are not registered.
void RegisterCarTemplates() {
    engine::Templates::Register("Car_PassengerCar", BuildPassengerCar);
    engine::Templates::Register("Car_Minivan", BuildMinivan);
    engine::Templates::Register("Car_MonsterTruck", BuildMonsterTruck);
    engine::Templates::Register("Car_Truck", BuildTruck);
    engine::Templates::Register("Car_SportCar", BuildSportCar);
}

}  // namespace game
