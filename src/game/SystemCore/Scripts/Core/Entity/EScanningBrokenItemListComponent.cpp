/*
 * Marks scanning targets as broken and swaps their sprites. The marks come either from a given
 * list of station types or, while BrokenId is still empty, from random draws, so the random path
 * has no effect once the first has marked something.
 */
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"

#include <algorithm>

#include "engine/Services/Random.h"

namespace game {

void EScanningBrokenItemListComponent::SetBrokenScanningParts(const GeneratedBrokenItemScanningList& parts) {
    for (game::ModuleType type : parts.BrokenType) {
        for (const ETargetScanningModel& target : Parts) {
            if (target.ModuleType != type) continue;
            BrokenId.push_back(target.Id);
            ScanningPartsActive(target);
        }
    }
}

void EScanningBrokenItemListComponent::CreateScanningBrokenPart() {
    if (!BrokenId.empty()) return;
    int count = static_cast<int>(Parts.size());
    // The size check keeps RandomNumber from looping forever once no unmarked target is left. With
    // 3 parts and CountBroken 5, the loop ends after 3 draws.
    for (int i = 0; i < CountBroken && static_cast<int>(BrokenId.size()) < count; ++i) {
        ScanningPartsActive(RandomNumber(count));
    }
}

void EScanningBrokenItemListComponent::ScanningPartsActive(const ETargetScanningModel& target) {
    if (engine::SpriteRenderer* normal = target.ItemSprite.Get()) normal->SetEnabled(false);
    if (engine::SpriteRenderer* broken = target.BrokenSprite.Get()) broken->GetGameObject().SetActive(true);
}

const ETargetScanningModel& EScanningBrokenItemListComponent::RandomNumber(int maxRange) {
    int r = engine::Random::Range(0, maxRange);
    while (!DuplicateСheck(r)) r = engine::Random::Range(0, maxRange);
    BrokenId.push_back(r);
    return Parts[r];
}

bool EScanningBrokenItemListComponent::DuplicateСheck(int random) const {
    return std::find(BrokenId.begin(), BrokenId.end(), random) == BrokenId.end();
}

}  // namespace game
