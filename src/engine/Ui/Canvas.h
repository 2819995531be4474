#pragma once

#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"

namespace engine {

class RectTransform;

// The root of a screen-space UI. Each layout pass lays the canvas plane in front of the main camera, sized to the
// screen (through its CanvasScaler, if any), so the UI objects under it have real world positions. Canvases draw
// above every world renderer, in ascending sort order; inside a canvas, later siblings draw on top.
class Canvas : public Component {
public:
    // Scene values
    int SortOrder = 0;
    // How far in front of the camera the plane lies, in world units.
    float PlaneDistance = 10;

    // Screen pixels per canvas unit, as of the last layout.
    float ScaleFactor() const { return _scaleFactor; }
    // Places and sizes the canvas for the current screen and camera, then re-anchors what changed below it. A
    // canvas already in place (same screen, camera and scaler, and nothing moved it) is left as it is.
    void UpdateLayout();

    void Awake() override;

private:
    float _scaleFactor = 1;
    bool _placed = false;
    Vec3 _placedPosition;
    Vec3 _placedScale;
    uint64_t _placedVersion = 0;
};

}  // namespace engine
