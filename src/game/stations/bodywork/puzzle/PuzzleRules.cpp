/*
 * Checks a built car and a station template against the puzzle's rules and returns the broken ones
 * as text. The checks append to one Report, which puts the object's name before each line, and
 * they carry on where they can, so one call can name several problems; an empty result means that
 * no rule was found broken. The removable parts set the measure: the new parts, outlines and
 * broken ids are compared with their count.
 */
#include "game/stations/bodywork/puzzle/PuzzleRules.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"
#include "game/stations/bodywork/puzzle/SettingItemPointComponent.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"

namespace game {

namespace {

// The car move spins child elements 2 and 3 of the group it shows.
constexpr size_t kMoveChildren = 4;

struct Report {
    std::string where;
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(where + ": " + line); }
};

void CheckParts(const ERemovableDragComponent& parts, Report& report) {
    if (parts.ItemSettings.empty()) report.Add("ERemovableDragComponent has no removable part");
    for (size_t i = 0; i < parts.ItemSettings.size(); ++i) {
        const ESubDragComponent* part = parts.ItemSettings[i].Get();
        std::string at = "ERemovableDragComponent.ItemSettings " + std::to_string(i);
        if (!part) {
            // The loop goes on after a gap, so i stays the expected id for the parts behind it.
            report.Add(at + " is missing");
            continue;
        }
        if (part->ItemModels.Id != static_cast<int>(i))
            report.Add(at + " has the id " + std::to_string(part->ItemModels.Id));
        // The record must point back at the object that carries it; an unset ThisObject differs
        // from that address and is reported as well.
        if (part->ItemModels.ThisObject.Get() != &part->GetGameObject()) report.Add(at + " is not its own ThisObject");
        if (!part->ItemModels.Collider || !part->ItemModels.Body || !part->ItemModels.ThisSprite)
            report.Add(at + " lacks its collider, body or sprite");
    }
}

void CheckNewParts(const EItemDragComponent* items, size_t count, Report& report) {
    if (!items) {
        report.Add("the car has no EItemDragComponent");
        return;
    }
    // A wrong count does not end the check: the entries that exist are still examined, each
    // against its own index.
    if (items->ItemSettings.size() != count)
        report.Add("EItemDragComponent lists " + std::to_string(items->ItemSettings.size()) + " new parts for " +
                   std::to_string(count) + " removable ones");
    size_t wheels = 0;
    for (size_t i = 0; i < items->ItemSettings.size(); ++i) {
        const ETargetDragItemModel& entry = items->ItemSettings[i];
        std::string at = "EItemDragComponent.ItemSettings " + std::to_string(i);
        if (entry.Id != static_cast<int>(i)) report.Add(at + " has the id " + std::to_string(entry.Id));
        if (!entry.TagetObject) report.Add(at + " has no spot");
        if (entry.Type == EntityElementType::wheel) ++wheels;
    }
    // Wheels come as a pair at the end or not at all. Of five parts, wheels at 3 and 4 pass;
    // wheels at 0, 3 and 4 make three and are reported, as are two at 2 and 4. The test n >= 2
    // comes first because n is unsigned, and n - 2 would wrap for a shorter list.
    size_t n = items->ItemSettings.size();
    bool lastTwo = n >= 2 && items->ItemSettings[n - 1].Type == EntityElementType::wheel &&
                   items->ItemSettings[n - 2].Type == EntityElementType::wheel;
    if (wheels != 0 && (wheels != 2 || !lastTwo))
        report.Add("EItemDragComponent.ItemSettings must end with the two wheels, and hold no other wheel");
}

void CheckGroups(const ESelectParentElementComponent* groups, size_t count, Report& report) {
    if (!groups) {
        report.Add("the car has no ESelectParentElementComponent");
        return;
    }
    // Spare outlines are allowed; with too few, PuzzleLinks::ShowChild would ignore the ids past
    // the end.
    if (groups->BrokenPartsModelElement.ChildElements.size() < count)
        report.Add("BrokenPartsModelElement has fewer outlines than removable parts");
    if (groups->RemovebleDragModelElement.ChildElements.size() < kMoveChildren)
        report.Add("RemovebleDragModelElement has fewer than four child elements, which the car move reads");
}

}  // namespace

std::vector<std::string> CheckPuzzleCar(engine::GameObject& car) {
    const auto* parts = car.GetComponent<ERemovableDragComponent>();
    // A car without the puzzle leaves here, before the other components are asked for, so their
    // absence is not reported.
    if (!parts) return {};
    Report report{car.Name(), {}};
    CheckParts(*parts, report);
    size_t count = parts->ItemSettings.size();
    CheckNewParts(car.GetComponent<EItemDragComponent>(), count, report);
    CheckGroups(car.GetComponent<ESelectParentElementComponent>(), count, report);
    const auto* broken = car.GetComponent<EBrokenItemListComponent>();
    if (!broken) {
        report.Add("the car has no EBrokenItemListComponent");
    } else {
        for (int id : *broken->BrokenId) {
            // With five parts, ids 0 to 4 are valid and 5 is reported; an empty list adds no line.
            if (id < 0 || id >= static_cast<int>(count))
                report.Add("EBrokenItemListComponent.BrokenId holds " + std::to_string(id) + ", no part's id");
        }
    }
    return report.lines;
}

std::vector<std::string> CheckPuzzleStation(engine::GameObject& station, int parts) {
    Report report{station.Name(), {}};
    const auto* pull = station.GetComponentInChildren<RemovableItemComponent>(true);
    const auto* fit = station.GetComponentInChildren<SettingItemPointComponent>(true);
    if (!pull || !fit) {
        report.Add("the station lacks its pull or fit task");
        return report.lines;
    }
    if (pull->_maxRemovableComponent < 1) report.Add("RemovableItemComponent._maxRemovableComponent is below 1");
    if (static_cast<int>(fit->_subComponent.size()) < parts)
        report.Add("the shelf has " + std::to_string(fit->_subComponent.size()) + " slots for " +
                   std::to_string(parts) + " parts");
    for (size_t i = 0; i < fit->_subComponent.size(); ++i) {
        const auto* slot = dynamic_cast<const SubPuzzleDragableComponent*>(fit->_subComponent[i].Get());
        // The slot is tested first so that the later terms can dereference it. An empty entry or a
        // slot of another type fails the cast and gives the same line as a lacking icon, collider
        // or registry.
        if (!slot || !slot->GetItemModel().Icons || !slot->GetItemModel().Collider || !slot->_subProvider)
            report.Add("slot " + std::to_string(i) + " is no draggable slot with its icon, collider and parts");
    }
    return report.lines;
}

// Takes the length of the list, so empty entries count too; the result fits the parts argument of
// CheckPuzzleStation.
int PuzzlePartsOf(engine::GameObject& car) {
    const auto* parts = car.GetComponent<ERemovableDragComponent>();
    return parts ? static_cast<int>(parts->ItemSettings.size()) : 0;
}

}  // namespace game
