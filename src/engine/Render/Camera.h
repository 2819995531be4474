#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"

namespace engine {

// An orthographic camera looking toward +z from its position (z -10 by default). OrthographicSize is
// half the view height in world units; Aspect is the screen's width / height.
class Camera : public Component {
public:
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    float Aspect() const;
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }

    // x = cx + (sx/W - 0.5) * 2 * size * aspect, y = cy + (sy/H - 0.5) * 2 * size, z = cz + zDistance.
    // Screen pixels have their origin at the bottom left, y up.
    Vec3 ScreenToWorldPoint(float sx, float sy, float zDistance) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ScreenToWorldPoint(screen.x, screen.y, screen.z); }
    // z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The first enabled camera on an active object tagged main (the first camera created), in hierarchy order, or
    // null. Cameras are known from their Awake on, so this needs no walk over the scenes unless several qualify.
    static Camera* Main();
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    void Awake() override;

private:
    float _size = 5;
    Color _background{0.2f, 0.25f, 0.3f, 1};
    bool _main = true;
};

}  // namespace engine
