#pragma once

#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/cleaning/SelectTypePosition.h"

namespace game {

// Puts the client car at one of five scene positions when its module's components initialise, before the
// module's first step: a fixed-route station then drives the car in from there. Its parts are not initialised.
class SetPositionEntityComponent : public AbstractModuleComponent {
public:
    // Scene values
    SelectTypePosition typeTypePosition = SelectTypePosition::Center;
    engine::Vec3 _top;
    engine::Vec3 _bottom;
    engine::Vec3 _right;
    engine::Vec3 _left;
    engine::Vec3 _center;

    // Stores the module and moves its car (when it has one) to SelectPosition().
    void Initialize(AbstractModuleModel* module) override;
    void Clear() override {}
    // The position of typeTypePosition; the origin for a value outside the five.
    engine::Vec3 SelectPosition() const;
};

}  // namespace game
