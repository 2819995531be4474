/*
 * Converts between world units and frame pixels, and builds the view from the screen size and main
 * camera.
 */
#include "engine/Render/FrameView.h"

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace engine {

Vec2 FrameView::WorldToPixel(Vec2 w) const {
    float ppu = PixelsPerUnit();
    // World y points up and pixel y down, hence the subtraction: at height 720 and half height 5
    // the scale is 72, so a point 1 unit above the centre lands at y 288.
    return {(w.x - center.x) * ppu + width / 2.0f, height / 2.0f - (w.y - center.y) * ppu};
}

Vec2 FrameView::PixelToWorld(Vec2 p) const {
    float ppu = PixelsPerUnit();
    return {center.x + (p.x - width / 2.0f) / ppu, center.y + (height / 2.0f - p.y) / ppu};
}

FrameView FrameView::Main(Engine& engine) {
    FrameView v;
    Screen& screen = Screen::Of(engine);
    v.width = screen.PixelWidth();
    v.height = screen.PixelHeight();
    if (Camera* cam = Camera::Main()) {
        v.center = cam->GetTransform().Position().XY();
        // The fallback keeps PixelsPerUnit from dividing by zero.
        v.halfHeight = cam->OrthographicSize() > 0 ? cam->OrthographicSize() : 5;
        v.background = cam->BackgroundColor();
    }
    return v;
}

}  // namespace engine
