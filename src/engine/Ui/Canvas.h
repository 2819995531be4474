#pragma once

#include "engine/Core/Component.h"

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
    // Places and sizes the canvas for the current screen and camera, then re-anchors what changed below it.
    void UpdateLayout();

    void Awake() override;

private:
    float _scaleFactor = 1;
};

}  // namespace engine
