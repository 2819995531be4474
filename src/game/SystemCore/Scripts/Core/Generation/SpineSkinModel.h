#pragma once

#include "game/SystemCore/Scripts/Core/Generation/SpineCharacterModel.h"
#include "game/SystemCore/Scripts/Core/Generation/SpineModel.h"

namespace game {

// The skeleton skins of one look: colour, the three condition skins and the driver skins.
struct SpineSkinModel {
    SpineModel Color;
    SpineModel Corossy;
    SpineModel Dirt_Corpys;
    SpineModel Dirt_Window;
    SpineCharacterModel Character;
};

}  // namespace game
