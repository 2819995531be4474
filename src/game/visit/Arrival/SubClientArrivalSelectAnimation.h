#pragma once

#include <optional>
#include <string>

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// Chooses the car's arrival animations from what is broken on it: a car that comes for a wheel station limps in
// on its first broken wheel (the left wheel gives the names ending in 2, the right one those ending in 1). The car
// is read through the registry's module.
class SubClientArrivalSelectAnimation : public AbstractSubModuleComponent {
public:
    void Clear() override {}

    // Whether the car's broken stations include the wheel-replacement or the wheel-inflation station.
    bool CheckModule() const;
    // The drive-in (looped), the stop (once) and the waiting (looped) animations. With a wheel station but no
    // broken wheel part among the broken targets each gives empty text.
    std::string GetSideMoveWheel() const;
    std::string GetSideIdleWheel() const;
    std::string GetIdleWheel() const;

private:
    using Car = SpineCustom::Enum::Car_1_SkeletonData;

    // The first target of BrokenId whose change is Broken and whose part is a wheel.
    std::optional<EntityItemType> FirstBrokenWheel() const;
    std::string Pick(Car noWheel, Car leftWheel, Car rightWheel) const;
};

}  // namespace game
