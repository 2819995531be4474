/*
 * Applies the multi-touch flag once; changing it after Awake does nothing here.
 */
#include "game/SystemCore/Scripts/Core/StartUp/AdminSystem.h"

#include "engine/Input/Input.h"

namespace game {

void AdminSystem::Awake() { engine::Input::SetMultiTouch(UseMultitouch); }

}  // namespace game
