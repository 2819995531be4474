#pragma once

#include "engine/Core/Component.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/ISkinProvider.h"

namespace game {

// Base of the skin providers of world and UI skeletons.
class AbstractSkinProvider : public engine::Component, public ISkinProvider {};

}  // namespace game
