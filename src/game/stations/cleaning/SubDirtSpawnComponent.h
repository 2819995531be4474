#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class EFoamPointComponent;

// The windshield dirt on the car's WindShieldDirtPoints: laid out with random pictures and sizes, tinted, faded
// away and cleared. Clearing only acts once the part has been started. Every operation of a part that is off
// does nothing, and so does every operation while the part's module has no car.
class SubDirtSpawnComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<const engine::Sprite*> _dirtSprite;
    engine::Color _fadeColor{1, 1, 1, 0.6f};

    void StartModule();
    // Each point: a random picture and a random scale in 1..1.35, shown as dirt, with a hit counter.
    void SetDirt();
    void FadeDirt();
    // Each point fades to clear over 0.5 s and counts as rinsed.
    void EndDirt();
    void ClearDirt();
    void Clear() override { ClearDirt(); }

    int Count() const { return _count; }

private:
    std::vector<EFoamPointComponent*> Points() const;

    int _count = 0;
    bool _startModule = false;
};

}  // namespace game
