#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ETargetScanningModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GeneratedBrokenItemScanningList.h"

namespace game {

// Which scanning targets of the car are broken. BrokenId holds indexes into Parts in the order they were marked;
// it only grows, during the generation and the scanning stage's fallback.
class EScanningBrokenItemListComponent : public AbstractEntityComponent {
public:
    std::vector<int> BrokenId;
    // Scene values
    std::vector<ETargetScanningModel> Parts;
    // The number of parts the scanning stage expects to be found and the hub expects to be repaired.
    int CountBroken = 0;

    int GetMaxParts() const { return CountBroken; }
    // For each station type of the set in order, marks every target of that type broken, in Parts order.
    void SetBrokenScanningParts(const GeneratedBrokenItemScanningList& parts);
    // Only while nothing is marked: marks CountBroken distinct targets drawn uniformly, in the order drawn. Once
    // every target is marked there is nothing left to draw, and it stops.
    void CreateScanningBrokenPart();

private:
    // Hides the part's normal look (when it has one) and shows its broken look.
    void ScanningPartsActive(const ETargetScanningModel& target);
    // Draws until a target not yet marked comes up, marks it and gives it. Needs one unmarked target.
    const ETargetScanningModel& RandomNumber(int maxRange);
    // True when `random` is not marked yet.
    bool DuplicateСheck(int random) const;
};

}  // namespace game
