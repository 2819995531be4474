#pragma once

#include <utility>
#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/CustomizationObject.h"
#include "game/SystemCore/Scripts/Core/Generation/CustomizationItemSpriteModel.h"

namespace game {

// The body-kit pieces the drawn driver's car wears.
class ECustomizationObjectsComponent : public AbstractEntityComponent {
public:
    // Scene values: each kit type at most once.
    std::vector<CustomizationObject> CustomizationObjects;
    // The pieces chosen for this car, one per kit type, in the order they were chosen.
    std::vector<std::pair<BodyKitType, CustomizationObject>> SelectList;

    // Activates every piece the driver's row lists and records it in SelectList, then marks the kit set. A kit type
    // chosen twice throws std::invalid_argument at the second one; the kit then stays unset, so the Enable and
    // Disable operations do nothing for this car.
    void SetCustomizationSprite(const CustomizationItemSpriteModel& customizationItemSpriteModel);
    // Once the kit is set, activates every chosen piece; before, nothing.
    void EnableCustomizationObjects();
    // Called when the win and departure fly-ins end: like EnableCustomizationObjects it activates the chosen
    // pieces, which leaves the mounted kit shown.
    void DisableCustomizationObjects();

private:
    bool _initializeComplete = false;
};

}  // namespace game
