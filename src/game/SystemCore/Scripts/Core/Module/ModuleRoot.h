#pragma once

namespace game {

class AbstractModuleModel;
class GamePlaySystemProvider;

// The scene root whose module system runs `module`: where a stage's or station's components fetch the audio and
// window systems (`ModuleRoot(*module).GetSystem<AudioSystemProvider>()`). Throws std::logic_error when the module
// has not been initialised with a system, or that system has no root. Valid within the current call.
GamePlaySystemProvider& ModuleRoot(const AbstractModuleModel& module);

}  // namespace game
