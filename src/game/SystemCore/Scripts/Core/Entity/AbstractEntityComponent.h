#pragma once

#include "engine/Core/Component.h"

namespace game {

// Base of every component of the client car (the E... classes). The car registers them by their exact run-time
// class, and stages, stations and systems fetch them from it.
class AbstractEntityComponent : public engine::Component {
protected:
    AbstractEntityComponent() = default;
};

}  // namespace game
