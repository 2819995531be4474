#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ETargetDragItemModel.h"

namespace game {

// The car's new parts of the part puzzle, entry i for part i (its id i), each with the spot it fits.
class EItemDragComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<ETargetDragItemModel> ItemSettings;
    // Holds the spots on the car; the fit task shows it while the new parts go on.
    engine::WeakRef<engine::GameObject> ParrentConteiner;
};

}  // namespace game
