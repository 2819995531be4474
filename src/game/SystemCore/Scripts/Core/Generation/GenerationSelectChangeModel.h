#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/EChangeItemModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"
#include "game/SystemCore/Scripts/Core/Generation/GeneratedDefaultSettingsEntity.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationRemovableSpriteBackground.h"
#include "game/SystemCore/Scripts/Core/Generation/SpineSkinModel.h"

namespace game {

// The look of a car type in one colour: intact sprites per part, broken and repaired looks, skeleton skins and
// the body behind the removable parts.
struct GenerationSelectChangeModel {
    EntityColorType ColorType = EntityColorType::Yellow;
    std::vector<GeneratedDefaultSettingsEntity> DefaultItem;
    std::vector<EChangeItemModel> ChangeItemModel;
    game::SpineSkinModel SpineSkinModel;
    GenerationRemovableSpriteBackground RemovableSpreteModel;
};

}  // namespace game
