/*
 * Builds the engine station scene and drives it by simulated finger, throwing std::logic_error
 * when a played step fails so a test stops at the cause. Build must come before PlayToBottles,
 * which leaves the bottles ready for DropBottle; Level then reads the filler that belongs to a
 * bottle type.
 */
#include "EngineScene.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineStationTemplate.h"

using namespace engine;
using namespace game;

namespace stations_test {

// The builder captures `tune` by value, so it doesn't depend on the caller's reference; an empty
// one is skipped.
void EngineScene::Build(bool onDemand, const std::function<void(AbstractModuleModel&)>& tune) {
    BuildScene([onDemand, tune](engine::Engine& e, Transform& modules) -> AbstractModuleModel& {
        GameObject& root = onDemand ? BuildEngineModuleDynamic(e) : BuildEngineModule(e);
        root.GetTransform().SetParent(&modules, false);
        auto& station = *root.GetComponent<AbstractModuleModel>();
        if (tune) tune(station);
        return station;
    });
}

void EngineScene::PlayToBottles(EntitySelectType type) {
    StartVisit(type);
    Step();
    play = std::make_unique<testing_support::EngineStationPlay>(*driver, Stage());
    std::string why;
    // Short-circuiting keeps the steps in order and leaves `why` describing the first failure.
    if (!play->BlowPuffs(why) || !play->GearsIntoTheChest(why) || !play->NewGearsOntoTheirSlots(why))
        throw std::logic_error(why);
    if (!StepUntil([&] { return BottleOf(Bottle::WashBottle)._boxCollider->Enabled(); }, 6))
        throw std::logic_error("the bottles never took touches");
}

// Empty references are skipped, and the first bottle of the type wins.
SubBottleDraggableComponent& EngineScene::BottleOf(Bottle type) const {
    for (const auto& ref : Fluids()._subComponent) {
        if (ref.Get() && ref->Type == type) return *ref.Get();
    }
    throw std::logic_error("no bottle of " + EnumName(type));
}

EEngineColliderComponent& EngineScene::FillerOf(Bottle type) const {
    return *CarPart<EEngineSystemComponent>().Filler(static_cast<int>(type));
}

void EngineScene::DropBottle(Bottle type, Vec3 at) {
    SubBottleDraggableComponent& bottle = BottleOf(type);
    // The held bottle rides `_xOffset` from the finger: for x = 3 and offset 0.5, the finger stops
    // at 2.5.
    Vec3 finger = at - Vec3{bottle._xOffset, 0, 0};
    std::string why;
    if (!driver->DragPath({DragStop::At(bottle.GetTransform().Position()), DragStop::At(finger)}, 0.4, 0.3, &why))
        throw std::logic_error(why);
}

// Unclamped fraction of the liquid's rise: from -2 to 2, a height of 1 gives 0.75. The two heights
// must differ.
float EngineScene::Level(Bottle type) const {
    const EEngineColliderComponent& filler = FillerOf(type);
    float span = filler._endPos.y - filler._startPos.y;
    return (filler._liquid->LocalPosition().y - filler._startPos.y) / span;
}

}  // namespace stations_test
