#pragma once

#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace game {

// The scanner's hose: drawn at depth 20 (x and y from the spline), and redrawn whenever its object is shown, as
// well as when its end moves.
class SubScaningHoseRenderer : public SubHoseRendererComponent {
public:
    static constexpr float LineDepth = 20;

    // RegeneratePath, then RenderPath.
    void OnEnable() override;
    void RenderPath() override;
};

}  // namespace game
