#pragma once

namespace game {

class AbstractModuleModel;
class InstallationJackComponent;
class SubModuleProvider;

// The jack step of `module` when it ran in this station (registered, with Play set), else null: a later wheel step
// then takes the chained path. Valid within the current call.
InstallationJackComponent* ChainedJackStep(const AbstractModuleModel* module);

// What every later wheel step does at its start with the jack copy among its parts: its SubJackUpComponent takes
// the jack step's pose (plate position and lines scale) when chained, else a zero pose; with `copyWheel` its
// SubWheelAnimationJackComponent also takes the jack step's wheel angle (chained only); then its
// SubJackEndMoveComponent shows the copy under the car's jack point. Parts the provider lacks are skipped.
// Returns whether the step is chained.
bool ShowJackCopy(const AbstractModuleModel* module, const SubModuleProvider& parts, bool copyWheel);

}  // namespace game
