/*
 * Builds a GenerationModel from parsed JSON, with one function per kind of record, each calling
 * the readers of the records nested in it. from_json enters at the Models field and ReadModel
 * works down from there. Fields, enumeration names and sprites are read through ConfigValue; the
 * functions here add the rules that one value alone cannot show, namely repeated entries within a
 * set and empty lists that something must be drawn from. Nothing here knows which car the
 * configuration is for.
 */
#include <set>

#include "engine/Services/Json.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"

namespace game {

namespace {

using SpineCustom::Enum::Car_1_SkeletonDataSkinName;
using SpineCustom::Enum::Car_1_SkeletonDataSkinType;

// The two values together address one skin; the rules later join their names as category/name to
// look the skin up in the car's skeleton.
SpineModel ReadSpineModel(const ConfigValue& v) {
    return {v["TypeSkin"].Enum<Car_1_SkeletonDataSkinType>("Car_1_SkeletonDataSkinType"),
            v["Name"].Enum<Car_1_SkeletonDataSkinName>("Car_1_SkeletonDataSkinName")};
}

// One category serves all drivers, and the rows below it supply the skin name per driver.
SpineCharacterModel ReadCharacterSkins(const ConfigValue& v) {
    SpineCharacterModel model;
    model.TypeSkin = v["TypeSkin"].Enum<Car_1_SkeletonDataSkinType>("Car_1_SkeletonDataSkinType");
    model.SelectModels = v["SelectModels"].List<SpineCharacterSelectModel>([](const ConfigValue& row) {
        return SpineCharacterSelectModel{
            row["CharacterType"].Enum<EntityCharacterType>("EntityCharacterType"),
            row["SkinName"].Enum<Car_1_SkeletonDataSkinName>("Car_1_SkeletonDataSkinName")};
    });
    return model;
}

SpineSkinModel ReadSpineSkins(const ConfigValue& v) {
    // The values are matched to the fields of SpineSkinModel by position. The first four have the
    // same type, so a changed order here or in the struct would still compile and would swap the
    // skins silently.
    return {ReadSpineModel(v["Color"]), ReadSpineModel(v["Corossy"]), ReadSpineModel(v["Dirt_Corpys"]),
            ReadSpineModel(v["Dirt_Window"]), ReadCharacterSkins(v["Character"])};
}

ESubChangeItem ReadSubItem(const ConfigValue& v) {
    return {v["ModuleType"].Enum<ModuleType>("ModuleType"), v["ItemType"].Enum<EntityItemType>("EntityItemType"),
            v["SelectSprite"].Sprite(true)};
}

EChangeItemModel ReadChangeItems(const ConfigValue& v) {
    EChangeItemModel model;
    model.Type = v["Type"].Enum<EntityChangeItemType>("EntityChangeItemType");
    model.Items = v["Items"].List<EChangeItemSettings>([](const ConfigValue& item) {
        return EChangeItemSettings{item["ItemType"].Enum<EntityItemType>("EntityItemType"),
                                   item["SelectSprite"].Sprite(true),
                                   item["SubItem"].List<ESubChangeItem>(ReadSubItem)};
    });
    return model;
}

// Reads all that depends on one colour: the intact sprites, the changed sprites, the skins and the
// sprite behind the removable parts.
GenerationSelectChangeModel ReadLook(const ConfigValue& v) {
    GenerationSelectChangeModel look;
    look.ColorType = v["ColorType"].Enum<EntityColorType>("EntityColorType");
    look.DefaultItem = v["DefaultItem"].List<GeneratedDefaultSettingsEntity>([](const ConfigValue& item) {
        return GeneratedDefaultSettingsEntity{item["ItemType"].Enum<EntityItemType>("EntityItemType"),
                                              item["DefaultSprite"].Sprite()};
    });
    look.ChangeItemModel = v["ChangeItemModel"].List<EChangeItemModel>(ReadChangeItems);
    look.SpineSkinModel = ReadSpineSkins(v["SpineSkinModel"]);
    look.RemovableSpreteModel.Sprite = v["RemovableSpreteModel"]["Sprite"].Sprite();
    return look;
}

PaintColorSelectorSettings ReadPaintColour(const ConfigValue& v) {
    PaintColorSelectorSettings settings;
    settings.ColorType = v["ColorType"].Enum<EntityColorType>("EntityColorType");
    settings.CarColorSprite = v["CarColorSprite"].Sprite();
    settings.FlowColor = v["FlowColor"].Colour();
    settings.FlowColorSub = v["FlowColorSub"].Colour();
    settings.FlowGradient = v["FlowGradient"].Gradient();
    return settings;
}

ColorVariant ReadColorVariant(const ConfigValue& v) {
    return {v["Color"].Enum<EntityColorType>("EntityColorType"), v["ColorSprite"].Sprite(),
            v["ColorSpriteSelected"].Sprite(), v["ToolSprite"].Sprite()};
}

GenerationColorAndSpriteModel ReadCarLooks(const ConfigValue& v) {
    GenerationColorAndSpriteModel model;
    model.EntityType = v["EntityType"].Enum<EntitySelectType>("EntitySelectType");
    model.SelectChangeModel = v["SelectChangeModel"].List<GenerationSelectChangeModel>(ReadLook);
    model.ColorPaintSettings = v["ColorPaintSettings"].List<PaintColorSelectorSettings>(ReadPaintColour);
    model.WashSpriteColor = v["WashSpriteColor"].List<GenerationWashWindowAndRadiatorModel>([](const ConfigValue& row) {
        return GenerationWashWindowAndRadiatorModel{row["ColorType"].Enum<EntityColorType>("EntityColorType"),
                                                    row["CorpysSprite"].Sprite()};
    });
    // The first letter of this key and of the field is a Cyrillic С, so a key typed with a Latin C
    // is a different name and does not match.
    model.СolorVariants = v["СolorVariants"].List<ColorVariant>(ReadColorVariant);
    return model;
}

// A set marks the targets of each of its stations once; naming a station twice would mark them twice.
GeneratedBrokenItemScanningList ReadBrokenSet(const ConfigValue& v) {
    GeneratedBrokenItemScanningList set;
    // Serves only to notice repeats; the stations themselves go into the vector, which keeps the
    // order of the file.
    std::set<ModuleType> seen;
    for (const ConfigValue& item : v["BrokenType"].Items()) {
        ModuleType type = item.Enum<ModuleType>("ModuleType");
        // insert gives false in second when the value was there already. With WashModule,
        // WindShieldModule, WashModule the third entry is the one rejected, and since the
        // rejection is made on that item, the error points at it and not at the whole list.
        if (!seen.insert(type).second) item.Reject("the station " + engine::EnumName(type) + " is named twice");
        set.BrokenType.push_back(type);
    }
    return set;
}

// The car's body kit takes each piece once; a piece named twice fails the dressing halfway.
CustomizationItemSpriteModel ReadBodyKit(const ConfigValue& v) {
    CustomizationItemSpriteModel model;
    model.CharacterType = v["CharacterType"].Enum<EntityCharacterType>("EntityCharacterType");
    std::set<BodyKitType> seen;
    for (const ConfigValue& item : v["SpriteModels"].Items()) {
        BodyKitType kit = item["KitType"].Enum<BodyKitType>("BodyKitType");
        // Works as for the broken sets, except that the item is a whole row, so the error names
        // the row and not its KitType field.
        if (!seen.insert(kit).second) item.Reject("the body-kit piece " + engine::EnumName(kit) + " is named twice");
        model.SpriteModels.push_back({kit});
    }
    return model;
}

// Reads the lists in a fixed order and stops at the first error, because a rejection throws; later
// lists are then not looked at.
GenerationModel ReadModel(const ConfigValue& v) {
    GenerationModel model;
    model.ColorTypeList = v["ColorTypeList"].List<GenerationColorEntityModel>([](const ConfigValue& row) {
        return GenerationColorEntityModel{row["EntityType"].Enum<EntitySelectType>("EntitySelectType"),
                                          row["ColorList"].List<EntityColorType>([](const ConfigValue& c) {
                                              return c.Enum<EntityColorType>("EntityColorType");
                                          })};
    });
    // Kept in a variable so that the rejection below can name this very list.
    ConfigValue characters = v["CharacterType"]["Characters"];
    model.CharacterType.Characters = characters.List<EntityCharacterType>(
        [](const ConfigValue& c) { return c.Enum<EntityCharacterType>("EntityCharacterType"); });
    // GetCharacters draws with a bounds-checked index and would throw on an empty list in the
    // middle of a visit; refusing the file here moves that failure to the load.
    if (model.CharacterType.Characters.empty()) characters.Reject("no driver to draw from");
    model.SelectChangeModel = v["SelectChangeModel"].List<GenerationColorAndSpriteModel>(ReadCarLooks);
    ConfigValue brokenSets = v["BrokenItemModel"];
    model.BrokenItemModel = brokenSets.List<GeneratedBrokenItemScanningList>(ReadBrokenSet);
    // The same holds for the draw of a broken set. An empty set inside the list passes here, and
    // only the rules that know the car can judge it.
    if (model.BrokenItemModel.empty()) brokenSets.Reject("no broken set to draw from");
    model.CustomizationSpriteModel = v["CustomizationSpriteModel"].List<CustomizationItemSpriteModel>(ReadBodyKit);
    return model;
}

}  // namespace

// The JSON library finds this function by its name and the type of its second argument, so it has
// to stay in the namespace of GenerationConfig.
void from_json(const nlohmann::json& j, GenerationConfig& config) {
    // The model is built completely before it is assigned, so an error while reading leaves config
    // as it was.
    config.Models = ReadModel(ConfigValue(j, "")["Models"]);
}

}  // namespace game
