#pragma once

#include <memory>
#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// A list of part ids that more than one owner holds: the pull task's chosen ids and the car's broken ids are one
// list from the choice on.
using PartIdList = std::shared_ptr<std::vector<int>>;

// The ids of the car's part-puzzle parts still broken: the pull task sets it, the fit task takes out each id it
// fills.
class EBrokenItemListComponent : public AbstractEntityComponent {
public:
    PartIdList BrokenId = std::make_shared<std::vector<int>>();
};

}  // namespace game
