/*
 * Fills the step list of the fixed route: drive in, foam, brush, water, drive out. The steps are
 * stored as closures, so BuildSteps itself moves nothing.
 */
#include "game/stations/cleaning/wash/WashModule.h"

namespace game {

void WashModule::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(DefaultElement());
        Drive(WashPosition);
    });
    _componentsLogic.emplace_back([this] { StartFoam(); });
    _componentsLogic.emplace_back([this] { StartBrush(); });
    _componentsLogic.emplace_back([this] { StartWater(); });
    _componentsLogic.emplace_back([this] { Drive(ExitPosition); });
}

// The move-in ends the step when the car arrives.
void WashModule::Drive(engine::Vec3 to) {
    // Both drives share this component, so the target is set before MoveAnimation starts the move.
    MoveAnimationComponent& move = Required(_moveAnimationComponent, "car move-in");
    move.SetSettingsAnimation(DefaultElement(), true);
    move.SetPosition(to);
    move.MoveAnimation();
}

}  // namespace game
