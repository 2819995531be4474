#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"

namespace game {

// What the dirt parts of the washes share: one set of the car's dirt points (ECreatStagePointComponent) laid out
// with random pictures and sizes, tinted, faded clear and cleared. Clearing acts only once the part has been
// started. Every operation of a part that is off does nothing, and so does every operation while the part's
// module has no car.
class DirtPointsPart : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<const engine::Sprite*> _dirtSprite;
    engine::Color _fadeColor{1, 1, 1, 0.6f};

    // Lets the next ClearDirt clear.
    void StartModule();
    // Each point: a random picture and a random scale in the part's range, shown as dirt, counting its hits, with
    // the picture as its stain.
    void SetDirt();
    void FadeDirt();
    // Each point fades to clear over 0.5 s and counts as rinsed.
    void EndDirt();
    // Once started: every point reset and switched off, and the part no longer started.
    void ClearDirt();
    void Clear() override { ClearDirt(); }

    int Count() const { return _count; }
    bool Started() const { return _startModule; }

protected:
    // How one part works its set.
    struct DirtSet {
        ECreatStagePointComponent::PointList ECreatStagePointComponent::*points;
        engine::Vec2 scale;
        // Laying the dirt out starts the part.
        bool layingStarts;
        // The tint also marks the points foamed and brushed, so that only water still acts on them.
        bool tintLeavesWater;
    };

    explicit DirtPointsPart(DirtSet set) : _set(set) {}

private:
    std::vector<EFoamPointComponent*> Points() const;

    DirtSet _set;
    int _count = 0;
    bool _startModule = false;
};

}  // namespace game
