#pragma once

#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragItemModel.h"

namespace game {

// Gives a chosen part its broken look. Off: the part keeps its look and can still be pulled.
class SubComponentSpriteRemove : public AbstractSubModuleComponent {
public:
    void Clear() override {}
    virtual void SetBrokenSprite(const ERemovableDragItemModel& removableModel);
};

}  // namespace game
