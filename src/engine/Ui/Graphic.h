#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace engine {

class DrawList;
class RectTransform;

// What a graphic needs to draw: the alpha of its canvas groups, and screen pixels per canvas unit.
struct UiDrawContext {
    float alpha = 1;
    float scaleFactor = 1;
};

// Base of drawn UI elements (images, text). A raycast target is hit by its rectangle; a selectable control may
// tint it (the tint multiplies the colour when drawn and leaves GetColor alone).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Null until the object has one.
    RectTransform* Rect() const;
    // The colour drawn: colour x tint, alpha times the canvas groups'.
    Color DrawColor(const UiDrawContext& ctx) const;
    // Appends its geometry in world units.
    virtual void DrawUi(DrawList& /*out*/, const UiDrawContext& /*ctx*/) const {}

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
