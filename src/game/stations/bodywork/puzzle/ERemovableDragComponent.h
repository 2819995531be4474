#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/bodywork/puzzle/ESubDragComponent.h"

namespace game {

// The car's parts that the part puzzle pulls off: part i at position i, its id i.
class ERemovableDragComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<ESubDragComponent>> ItemSettings;
    // Holds the parts; the pull task shows it and hides it when the last part is off.
    engine::WeakRef<engine::GameObject> ParrentConteiner;
};

}  // namespace game
