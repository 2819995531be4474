/*
 * Judges a car template and a generation configuration before a visit can use them, and returns
 * each breach as a line of text. Both entry points, CheckCarTemplate and CheckGenerationConfig,
 * fill one vector that the helpers append to, and an early return in a helper ends only that
 * helper, so one run lists many problems together. The first looks at the car alone; the second
 * takes the rows of one car type and compares them with the skeleton and the scanning targets of
 * that car. An empty result means that no rule was broken.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationRules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"

namespace game {

namespace {

// Gives the messages about the configuration one form: a place of /Models/ColorTypeList and a rule
// of "no colour" read "at /Models/ColorTypeList: no colour".
std::string At(const std::string& pointer, const std::string& rule) {
    return "at " + pointer + ": " + rule;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Returns an index and not a pointer, because the callers write it into the place named by the
// message. The first match wins, as in the lookups of GenerationModel; -1 means none.
template <class Row, class Match>
int IndexOf(const std::vector<Row>& rows, Match match) {
    auto it = std::find_if(rows.begin(), rows.end(), match);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

// The colours the car can wear: those it can be drawn in (Yellow when its type has no colour row), then those
// of its palette.
std::vector<EntityColorType> WearableColours(const GenerationModel& model, EntitySelectType type,
                                             const GenerationColorAndSpriteModel& looks) {
    // The draw colours come first and palette colours are added only when new: drawable Yellow and
    // A with a palette of A and B give Yellow, A, B. A colour repeated within ColorList itself
    // stays repeated, and so do its messages.
    std::vector<EntityColorType> colours;
    int row = IndexOf(model.ColorTypeList, [type](const auto& r) { return r.EntityType == type; });
    if (row < 0) colours.push_back(EntityColorType::Yellow);
    if (row >= 0) colours = model.ColorTypeList[row].ColorList;
    for (const PaintColorSelectorSettings& paint : looks.ColorPaintSettings) {
        if (std::find(colours.begin(), colours.end(), paint.ColorType) == colours.end()) {
            colours.push_back(paint.ColorType);
        }
    }
    return colours;
}

// A type without a row is no problem, since GetColor then answers Yellow. A row with an empty list
// is one, because the draw from it throws.
void CheckColourRows(const GenerationModel& model, EntitySelectType type, std::vector<std::string>& problems) {
    int row = IndexOf(model.ColorTypeList, [type](const auto& r) { return r.EntityType == type; });
    if (row >= 0 && model.ColorTypeList[row].ColorList.empty()) {
        problems.push_back(At("/Models/ColorTypeList/" + std::to_string(row) + "/ColorList",
                              "no colour to draw for " + engine::EnumName(type)));
    }
}

void CheckLooksPerColour(const GenerationModel& model, EntitySelectType type, const std::string& at,
                         const GenerationColorAndSpriteModel& looks, std::vector<std::string>& problems) {
    // A car can get any of these colours, by the draw or by painting, and both lookups give null
    // for a colour without a row, so each colour needs both.
    for (EntityColorType colour : WearableColours(model, type, looks)) {
        std::string name = engine::EnumName(colour);
        if (!looks.GetSelectChangeModel(colour)) {
            problems.push_back(At(at + "/SelectChangeModel",
                                  "no look of the colour " + name + ", which " + engine::EnumName(type) + " can wear"));
        }
        if (!looks.GetWashWindowAndRadiatorModel(colour)) {
            problems.push_back(At(at + "/WashSpriteColor", "no windshield-wash body of the colour " + name +
                                                               ", which " + engine::EnumName(type) + " can wear"));
        }
    }
    // Only colours offered for painting need these sprites; a colour that can merely be drawn does
    // not.
    for (const PaintColorSelectorSettings& paint : looks.ColorPaintSettings) {
        bool found =
            IndexOf(looks.СolorVariants, [&](const ColorVariant& v) { return v.Color == paint.ColorType; }) >= 0;
        if (!found) {
            problems.push_back(At(at + "/СolorVariants",
                                  "no palette sprites of the palette colour " + engine::EnumName(paint.ColorType)));
        }
    }
}

void CheckSkin(const engine::SkeletonData& skeleton, const std::string& at, const SpineModel& skin,
               std::vector<std::string>& problems) {
    // Skins are found in the skeleton under the names of both enumeration values joined by a
    // slash, so a renamed enumeration value changes which skin is asked for.
    std::string name = engine::EnumName(skin.TypeSkin) + "/" + engine::EnumName(skin.Name);
    if (!skeleton.FindSkin(name)) {
        problems.push_back(At(at, "the car skeleton " + Quoted(skeleton.Name()) + " has no skin " + Quoted(name)));
    }
}

// Goes through the drivers that can be drawn and not through the skin rows, so a row for any other
// driver is not looked at.
void CheckDriverSkins(const engine::SkeletonData& skeleton, const std::string& at, const SpineCharacterModel& skins,
                      const std::vector<EntityCharacterType>& drivers, std::vector<std::string>& problems) {
    for (EntityCharacterType driver : drivers) {
        // GetCharacterType gives a skin name for a driver without a row too. Such a driver is
        // therefore reported only when the skeleton lacks that skin as well.
        std::string name = engine::EnumName(skins.TypeSkin) + "/" + engine::EnumName(skins.GetCharacterType(driver));
        if (skeleton.FindSkin(name)) continue;
        // Needed only for the wording: whether the row names a skin that is not there, or the row
        // itself is absent.
        bool hasRow = IndexOf(skins.SelectModels, [driver](const auto& r) { return r.CharacterType == driver; }) >= 0;
        std::string who = "the driver " + engine::EnumName(driver);
        problems.push_back(At(at, hasRow ? who + " wears " + Quoted(name) + ", which the car skeleton " +
                                               Quoted(skeleton.Name()) + " lacks"
                                         : who + " has no skin row; it would wear " + Quoted(name) +
                                               ", which the car skeleton " + Quoted(skeleton.Name()) + " lacks"));
    }
}

void CheckSkins(const GenerationModel& model, const std::string& at, const GenerationColorAndSpriteModel& looks,
                const CarTemplateFacts& car, std::vector<std::string>& problems) {
    // Without a skeleton no skin can be looked up, and every one of them would be reported as
    // missing.
    if (!car.Skeleton) return;
    // Covers every look of the car type, also those of colours the car cannot wear.
    for (size_t i = 0; i < looks.SelectChangeModel.size(); ++i) {
        const SpineSkinModel& skins = looks.SelectChangeModel[i].SpineSkinModel;
        std::string here = at + "/SelectChangeModel/" + std::to_string(i) + "/SpineSkinModel";
        CheckSkin(*car.Skeleton, here + "/Color", skins.Color, problems);
        CheckSkin(*car.Skeleton, here + "/Corossy", skins.Corossy, problems);
        CheckSkin(*car.Skeleton, here + "/Dirt_Corpys", skins.Dirt_Corpys, problems);
        CheckSkin(*car.Skeleton, here + "/Dirt_Window", skins.Dirt_Window, problems);
        CheckDriverSkins(*car.Skeleton, here + "/Character", skins.Character, model.CharacterType.Characters, problems);
    }
}

// GetCustomizationSpriteModel gives null for a driver without a row, so each driver in the draw
// needs one.
void CheckBodyKits(const GenerationModel& model, std::vector<std::string>& problems) {
    for (EntityCharacterType driver : model.CharacterType.Characters) {
        if (!model.GetCustomizationSpriteModel(driver)) {
            problems.push_back(At("/Models/CustomizationSpriteModel",
                                  "no body-kit row of the driver " + engine::EnumName(driver) + ", who can be drawn"));
        }
    }
}

// A client who comes for a wheel station limps in on a broken wheel: the arrival's car animations need one among
// the targets the set marks.
bool MarksABrokenWheel(const std::vector<ModuleType>& types, const CarTemplateFacts& car) {
    // All three conditions must hold for the same target: a broken body part next to a wheel with
    // another kind of change does not count.
    return std::ranges::any_of(car.Targets, [&](const CarTemplateFacts::Target& t) {
        bool marked = std::ranges::find(types, t.Type) != types.end();
        bool wheel = t.Item == EntityItemType::Wheel_left || t.Item == EntityItemType::Wheel_right;
        return marked && wheel && t.Change == EntityChangeItemType::Broken;
    });
}

bool NamesAWheelStation(const std::vector<ModuleType>& types) {
    return std::ranges::any_of(
        types, [](ModuleType t) { return t == ModuleType::RemoveModule || t == ModuleType::InflatingModule; });
}

// Applies three rules to each set: every station has a target on this car, a wheel station comes
// with a broken wheel, and the targets add up to the car's CountBroken.
void CheckBrokenSets(const GenerationModel& model, const CarTemplateFacts& car, std::vector<std::string>& problems) {
    for (size_t i = 0; i < model.BrokenItemModel.size(); ++i) {
        std::string at = "/Models/BrokenItemModel/" + std::to_string(i) + "/BrokenType";
        const std::vector<ModuleType>& types = model.BrokenItemModel[i].BrokenType;
        int marked = 0;
        for (size_t k = 0; k < types.size(); ++k) {
            int targets = car.TargetsOf(types[k]);
            // Adds up the targets of all stations in the set. Three stations with one target each
            // mark 3, which fits a CountBroken of 3; with a CountBroken of 2 the set is reported
            // below.
            marked += targets;
            if (targets == 0) {
                problems.push_back(At(at + "/" + std::to_string(k), "no scanning target of the car template " +
                                                                        Quoted(car.Name) + " is repaired by " +
                                                                        engine::EnumName(types[k])));
            }
        }
        if (NamesAWheelStation(types) && !MarksABrokenWheel(types, car)) {
            std::string rule = "names a wheel station, and none of the scanning targets it marks on the car template " +
                               Quoted(car.Name) + " is a broken wheel";
            problems.push_back(At(at, rule));
        }
        // This sees stations without a target as well: two stations of which one has no target
        // mark 1, so a CountBroken of 2 gives a second message for the same set. An empty set
        // marks 0 and is reported for any other CountBroken.
        if (marked != car.CountBroken) {
            problems.push_back(At(at, "marks " + std::to_string(marked) + " scanning targets of the car template " +
                                          Quoted(car.Name) + ", whose CountBroken is " +
                                          std::to_string(car.CountBroken)));
        }
    }
}

// The stations address the default group by position: the body at 0 (its sprite is the one they paint and mask),
// the right wheel at 2 and the left wheel at 3 (the move-in spins them, the inflation station hides one).
void CheckDefaultChildren(const CarTemplateFacts& car, std::vector<std::string>& problems) {
    const std::string at = "ESelectParentElementComponent.DefaultElement.ChildElements";
    if (!car.HasGroups) {
        problems.push_back("ESelectParentElementComponent: the stations need it, and the car does not register it");
        return;
    }
    // The reads below go up to index 3, so fewer than four children must end the check here.
    if (car.DefaultChildren.size() < 4) {
        problems.push_back(at + ": " + std::to_string(car.DefaultChildren.size()) +
                           " child elements; the stations read the body at 0 and the wheels at 2 and 3");
        return;
    }
    // Pairs each fixed position with the part expected there. Position 1 is left out, so any part
    // may stand there.
    const std::pair<size_t, EntityItemType> wanted[] = {
        {0, EntityItemType::Corpys}, {2, EntityItemType::Wheel_right}, {3, EntityItemType::Wheel_left}};
    for (auto [index, part] : wanted) {
        const std::optional<EntityItemType>& held = car.DefaultChildren[index].Part;
        // An empty optional never equals a part, so a child without one is reported too; the
        // message therefore tests held before it reads the value.
        if (held == part) continue;
        problems.push_back(at + "[" + std::to_string(index) + "]: the stations read " + engine::EnumName(part) +
                           " here, and it holds " + (held ? engine::EnumName(*held) : "no part of the default view"));
    }
    // Asks for the sprite only when the body really is at 0; otherwise the loop above has reported
    // that position already.
    if (car.DefaultChildren[0].Part == EntityItemType::Corpys && !car.DefaultChildren[0].HasSprite)
        problems.push_back(at + "[0]: the body has no sprite renderer");
}

}  // namespace

// Needs only the facts of the car, so its findings hold whichever configuration dresses it.
std::vector<std::string> CheckCarTemplate(const CarTemplateFacts& car) {
    std::vector<std::string> problems;
    for (const std::string& component : car.MissingComponents) {
        problems.push_back(component + ": the dressing needs it, and the car does not register it");
    }
    if (car.Targets.empty())
        problems.push_back("EScanningBrokenItemListComponent.Parts: the car has no scanning target");
    std::set<ModuleType> stations;
    for (size_t i = 0; i < car.Targets.size(); ++i) {
        const CarTemplateFacts::Target& target = car.Targets[i];
        std::string at = "EScanningBrokenItemListComponent.Parts[" + std::to_string(i) + "]";
        // The targets are numbered by their position: Parts[2] must carry the Id 2. Reordering the
        // parts without renumbering them breaks this.
        if (target.Id != static_cast<int>(i))
            problems.push_back(at + ".Id: " + std::to_string(target.Id) + " is not its index");
        // Each station may repair one target at most. As a broken set names a station only once,
        // the number of targets a set marks cannot exceed its number of stations.
        if (!stations.insert(target.Type).second) {
            problems.push_back(at + ".ModuleType: a second target repaired by " + engine::EnumName(target.Type));
        }
    }
    // A car with nothing to find, or no kit to fade, would hold the scanning stage for ever.
    if (car.CountBroken < 1) {
        problems.push_back("EScanningBrokenItemListComponent.CountBroken: " + std::to_string(car.CountBroken) +
                           "; the scanning stage needs at least one broken part to find");
    }
    // The size is cast to int so that both sides are signed; compared as unsigned, a negative
    // CountBroken would turn into a huge number and be reported here as well. Asking for 4 broken
    // parts of 3 targets is refused, 3 of 3 is allowed.
    if (car.CountBroken > static_cast<int>(car.Targets.size())) {
        problems.push_back("EScanningBrokenItemListComponent.CountBroken: " + std::to_string(car.CountBroken) +
                           " broken parts asked of " + std::to_string(car.Targets.size()) + " scanning targets");
    }
    // Looks for repeats on the car's side; the reader of the configuration makes the same demand
    // of each driver's row.
    std::set<BodyKitType> kits;
    for (BodyKitType kit : car.KitTypes) {
        if (!kits.insert(kit).second) {
            problems.push_back("ECustomizationObjectsComponent.CustomizationObjects: the body-kit piece " +
                               engine::EnumName(kit) + " is listed twice");
        }
    }
    if (car.KitTypes.empty()) {
        problems.push_back(
            "ECustomizationObjectsComponent.CustomizationObjects: no body-kit piece; the scanning stage's "
            "kit fade ends only through one");
    }
    CheckDefaultChildren(car, problems);
    return problems;
}

// Judges the configuration for one type and one template, so a type with two templates needs a
// call for each, and rules that do not involve the template then give the same messages twice.
std::vector<std::string> CheckGenerationConfig(const GenerationConfig& config, EntitySelectType type,
                                               const CarTemplateFacts& car) {
    std::vector<std::string> problems;
    const GenerationModel& model = config.Models;
    CheckColourRows(model, type, problems);
    // Takes the first row of the type, the one GetSpriteChange would return, but as an index for
    // the messages.
    int row = IndexOf(model.SelectChangeModel, [type](const auto& r) { return r.EntityType == type; });
    // Without a looks row there are no colours or skins to examine, so only this is reported; the
    // body kits and broken sets do not depend on it and are checked all the same.
    if (row < 0) {
        problems.push_back(At("/Models/SelectChangeModel", "no looks of the car type " + engine::EnumName(type)));
    } else {
        std::string at = "/Models/SelectChangeModel/" + std::to_string(row);
        CheckLooksPerColour(model, type, at, model.SelectChangeModel[row], problems);
        CheckSkins(model, at, model.SelectChangeModel[row], car, problems);
    }
    CheckBodyKits(model, problems);
    CheckBrokenSets(model, car, problems);
    return problems;
}

}  // namespace game
