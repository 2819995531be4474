#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Generation/CustomizationItemSpriteModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GeneratedBrokenItemScanningList.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationCharacterType.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationColorAndSpriteModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationColorEntityModel.h"

namespace game {

// What a client can be: colours per car type, drivers, looks per car type, broken sets and body kits per driver.
// Lists keep the order in which they were authored; lookups take the first matching row. The pickers change
// nothing but the random source; the records they give are valid as long as the configuration.
struct GenerationModel {
    std::vector<GenerationColorEntityModel> ColorTypeList;
    GenerationCharacterType CharacterType;
    std::vector<GenerationColorAndSpriteModel> SelectChangeModel;
    std::vector<GeneratedBrokenItemScanningList> BrokenItemModel;
    std::vector<CustomizationItemSpriteModel> CustomizationSpriteModel;

    // A uniformly drawn broken set; none to draw from throws std::out_of_range.
    const GeneratedBrokenItemScanningList& GetBrokenItemScanningList() const;
    // A colour drawn from the first row of that car type; Yellow, without a draw, when no row is of that type.
    EntityColorType GetColor(EntitySelectType type) const;
    // A uniformly drawn driver.
    EntityCharacterType GetCharacters() const { return CharacterType.GetCharacters(); }
    // The first look row of that car type, or null.
    const GenerationColorAndSpriteModel* GetSpriteChange(EntitySelectType type) const;
    // The first body-kit row of that driver, or null.
    const CustomizationItemSpriteModel* GetCustomizationSpriteModel(EntityCharacterType character) const;
};

}  // namespace game
