/*
 * Finds the graphic's rectangle and combines its colour, tint and group alpha into the colour to
 * draw.
 */
#include "engine/Ui/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetGameObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    Color c = _color * _tint;
    c.a *= ctx.alpha;
    return c;
}

}  // namespace engine
