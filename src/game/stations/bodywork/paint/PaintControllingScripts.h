#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "game/stations/bodywork/paint/ColorPaintSelect.h"
#include "game/stations/bodywork/paint/ParticlePaint.h"

namespace game {

// A stand-alone scene script that cycles a set of spray particles through a list of colour pairs: it applies the
// entry at `count` when it starts, and the next one (wrapping to the first) at each SetNextColor. Nothing in the
// game calls it. With an empty list it applies nothing.
class PaintControllingScripts : public engine::Component {
public:
    // Scene values
    ParticlePaint PaitParticle;
    std::vector<ColorPaintSelect> ListColorGradient;
    // The next entry to apply.
    int count = 0;

    void Start() override;
    void SetNextColor();

private:
    void ApplyNext();
};

}  // namespace game
