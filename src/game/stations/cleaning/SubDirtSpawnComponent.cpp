/*
 * Runs the dirt on the car's WindShieldDirtPoints: SetDirt shows the points and arms their
 * callbacks, FadeDirt tints them, EndDirt starts their fade and ClearDirt clears them. Each step
 * asks Points for the list anew, and that list is empty when the part is not in use or the car
 * lacks the point sets, so the step then touches nothing.
 */
#include "game/stations/cleaning/SubDirtSpawnComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

std::vector<EFoamPointComponent*> SubDirtSpawnComponent::Points() const {
    std::vector<EFoamPointComponent*> points;
    auto* sets = PartContext::CarComponent<ECreatStagePointComponent>(*this);
    if (!IsUsed || !sets) return points;
    for (const auto& ref : sets->WindShieldDirtPoints) {
        // References that no longer resolve are dropped, so callers can use each pointer
        // unchecked.
        if (EFoamPointComponent* point = ref.Get()) points.push_back(point);
    }
    return points;
}

void SubDirtSpawnComponent::StartModule() {
    if (IsUsed) _startModule = true;
}

void SubDirtSpawnComponent::SetDirt() {
    // The car's points outlive the station that lays the dirt out.
    engine::WeakRef<SubDirtSpawnComponent> self(this);
    for (EFoamPointComponent* point : Points()) {
        const engine::Sprite* sprite = nullptr;
        // Indexes run from 0 to size - 1, as the integer Range leaves out its upper bound; without
        // sprites the point gets null.
        if (!_dirtSprite.empty()) sprite = _dirtSprite[engine::Random::Range(0, static_cast<int>(_dirtSprite.size()))];
        point->SetVisuals(engine::Random::Range(1.0f, 1.35f), sprite, true);
        point->GetGameObject().SetActive(true);
        point->Init(
            [self] {
                // Looked up when the callback fires; once the part is gone, nothing is counted.
                if (SubDirtSpawnComponent* part = self.Get()) ++part->_count;
            },
            sprite);
    }
}

void SubDirtSpawnComponent::FadeDirt() {
    for (EFoamPointComponent* point : Points()) {
        if (engine::SpriteRenderer* sr = point->Sr.Get()) sr->SetColor(_fadeColor);
    }
}

void SubDirtSpawnComponent::EndDirt() {
    for (EFoamPointComponent* point : Points()) point->ColorFade(FoamType::None, false);
}

void SubDirtSpawnComponent::ClearDirt() {
    if (!_startModule) return;
    for (EFoamPointComponent* point : Points()) point->Clear();
    // A second call does nothing until StartModule sets the flag again.
    _startModule = false;
}

}  // namespace game
