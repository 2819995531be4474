/*
 * Overrides the drawing step that the base class calls from LateUpdate and UpdateLine, so those
 * redraws get the fixed depth too.
 */
#include "game/visit/Hose/SubScaningHoseRenderer.h"

namespace game {

void SubScaningHoseRenderer::OnEnable() {
    RegeneratePath();
    RenderPath();
}

void SubScaningHoseRenderer::RenderPath() {
    std::vector<engine::Vec3> positions = SamplePath();
    for (engine::Vec3& p : positions) p.z = LineDepth;
    Line().SetPositions(std::move(positions));
}

}  // namespace game
