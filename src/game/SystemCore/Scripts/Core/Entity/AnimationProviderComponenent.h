#pragma once

#include "engine/Core/Component.h"

namespace game {

// A marker on the car for its animation objects; it carries nothing.
class AnimationProviderComponenent : public engine::Component {};

}  // namespace game
