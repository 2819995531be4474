/*
 * Checks built cars and the generation configuration against what the paint task needs, and
 * returns the broken rules as text instead of throwing. CheckPaintCar runs the point check and
 * then the view check into one shared list, so a fault in one does not hide the other.
 * CheckPaintPalette stands apart: it compares the colours configured for one car type with the
 * buttons of a built palette.
 */
#include "game/stations/bodywork/paint/PaintRules.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"

namespace game {

namespace {

// Wraps the component in a weak reference and searches for it, so it asks for this very instance
// and not just one of its type. A car without a registry counts as not listing it.
bool Listed(engine::GameObject& car, const AbstractEntityComponent& component) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) return false;
    const auto& list = registry->Components;
    return std::find(list.begin(), list.end(), engine::WeakRef<const AbstractEntityComponent>(&component)) !=
           list.end();
}

void CheckPoints(engine::GameObject& car, std::vector<std::string>& problems) {
    const std::string at = car.Name() + ": EPaintProgressPointCalculatorComponent";
    auto* calculator = car.GetComponent<EPaintProgressPointCalculatorComponent>();
    // The later rules read the calculator's fields, so a missing one is reported alone and ends
    // this check.
    if (!calculator) {
        problems.push_back(car.Name() + ": the car has no EPaintProgressPointCalculatorComponent");
        return;
    }
    if (!Listed(car, *calculator)) problems.push_back(at + ": is not listed in the car's EntityCProvider");
    if (!calculator->TargetSpriteRenderer.Get()) problems.push_back(at + ".TargetSpriteRenderer: is not set");
    if (calculator->ProgressPoints.empty())
        problems.push_back(at + ".ProgressPoints: no progress point, so the spray can never finishes");
}

void CheckViews(engine::GameObject& car, std::vector<std::string>& problems) {
    auto* views = car.GetComponent<ESelectChangeItem>();
    if (!views) return;
    for (size_t i = 0; i < views->SelectChangeModel.size(); ++i) {
        const ESelectChangeModel* view = views->SelectChangeModel[i].Get();
        // Empty references are passed over, as ChangeSprite does, but they still use up an index,
        // so the number in the message is the entry's place in the list.
        if (!view) continue;
        const auto& items = view->Model.DefaultItems;
        // Only the first part matters, because it is the only one ChangeSprite gives the car's
        // colour sprite. The empty test must stay ahead of front().
        if (items.empty() || !items.front().ItemSprite.Get()) {
            problems.push_back(car.Name() + ": ESelectChangeItem.SelectChangeModel " + std::to_string(i) +
                               ": its first part has no ItemSprite for the palette to recolour");
        }
    }
}

}  // namespace

std::vector<std::string> CheckPaintCar(engine::GameObject& car) {
    std::vector<std::string> problems;
    CheckPoints(car, problems);
    CheckViews(car, problems);
    return problems;
}

std::vector<std::string> CheckPaintPalette(const PaintSelectColorComponent& palette, const GenerationConfig& config,
                                           EntitySelectType type) {
    std::vector<std::string> problems;
    const auto& rows = config.Models.SelectChangeModel;
    auto row = std::find_if(rows.begin(), rows.end(), [type](const auto& r) { return r.EntityType == type; });
    if (row == rows.end()) return problems;
    // The row's distance from the start gives a zero-based pointer: the third row reads "at
    // /Models/SelectChangeModel/2/ColorPaintSettings: ".
    std::string at = "at /Models/SelectChangeModel/" + std::to_string(row - rows.begin()) + "/ColorPaintSettings: ";
    // Only references that resolve count as buttons: five entries with one unset give 4, so five
    // colours would be reported as too many.
    size_t buttons = static_cast<size_t>(std::count_if(palette._colorsSelectors.begin(), palette._colorsSelectors.end(),
                                                       [](const auto& b) { return b.Get() != nullptr; }));
    size_t colours = row->ColorPaintSettings.size();
    if (colours == 0) problems.push_back(at + "no palette colour for " + engine::EnumName(type));
    if (colours > buttons) {
        problems.push_back(at + std::to_string(colours) + " palette colours for " + engine::EnumName(type) +
                           ", more than the " + std::to_string(buttons) + " buttons of the palette " +
                           palette.GetGameObject().Path());
    }
    return problems;
}

}  // namespace game
