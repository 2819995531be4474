/*
 * Lays out, tints, fades and clears one set of the car's dirt points. Each operation asks Points
 * for the live points anew, so a part that is off or has no car simply loops over nothing.
 * _startModule links the calls: StartModule or a laying that starts the part raises it, and
 * ClearDirt needs it and lowers it.
 */
#include "game/stations/cleaning/DirtPointsPart.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "game/stations/cleaning/PistolType.h"
#include "game/stations/tools/PartContext.h"

namespace game {

std::vector<EFoamPointComponent*> DirtPointsPart::Points() const {
    std::vector<EFoamPointComponent*> points;
    auto* sets = PartContext::CarComponent<ECreatStagePointComponent>(*this);
    if (!IsUsed || !sets) return points;
    // `_set.points` is a pointer to member that selects which list of the car's component this
    // part works on.
    for (const auto& ref : sets->*_set.points) {
        if (EFoamPointComponent* point = ref.Get()) points.push_back(point);
    }
    return points;
}

void DirtPointsPart::StartModule() {
    if (IsUsed) _startModule = true;
}

void DirtPointsPart::SetDirt() {
    std::vector<EFoamPointComponent*> points = Points();
    if (_set.layingStarts && IsUsed) _startModule = true;
    // The car's points outlive the station that lays the dirt out.
    engine::WeakRef<DirtPointsPart> self(this);
    for (EFoamPointComponent* point : points) {
        const engine::Sprite* sprite = nullptr;
        // The upper bound is exclusive: three pictures give an index from 0 to 2. With no pictures
        // the sprite stays null.
        if (!_dirtSprite.empty()) sprite = _dirtSprite[engine::Random::Range(0, static_cast<int>(_dirtSprite.size()))];
        point->SetVisuals(engine::Random::Range(_set.scale.x, _set.scale.y), sprite, true);
        point->GetGameObject().SetActive(true);
        point->Init(
            [self] {
                if (DirtPointsPart* part = self.Get()) ++part->_count;
            },
            sprite);
    }
}

void DirtPointsPart::FadeDirt() {
    for (EFoamPointComponent* point : Points()) {
        if (engine::SpriteRenderer* sr = point->Sr.Get()) sr->SetColor(_fadeColor);
        if (!_set.tintLeavesWater) continue;
        point->StageComplete(static_cast<int>(PistolType::FoamPistol), true);
        point->StageComplete(static_cast<int>(PistolType::WaterBrush), true);
    }
}

void DirtPointsPart::EndDirt() {
    for (EFoamPointComponent* point : Points()) point->ColorFade(FoamType::None, false);
}

void DirtPointsPart::ClearDirt() {
    if (!_startModule) return;
    for (EFoamPointComponent* point : Points()) point->Clear();
    // A second ClearDirt does nothing until the part is started again.
    _startModule = false;
}

}  // namespace game
