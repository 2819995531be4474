/*
 * Packs the text settings into one TextDraw, with world corners, styled runs and a size in screen
 * pixels, for the draw list.
 */
#include "engine/Ui/Text.h"

#include "engine/Render/DrawList.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"

namespace engine {

void Text::DrawUi(DrawList& out, const UiDrawContext& ctx) const {
    RectTransform* rt = Rect();
    if (!rt || _text.empty()) return;
    TextDraw d;
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i) d.corners[i] = corners[i].XY();
    // Group alpha is left out here because it goes separately in d.alpha.
    Color base = GetColor() * Tint();
    d.runs = _richText ? ParseRichText(_text, base) : std::vector<TextRun>{{_text, base, false, false}};
    d.pixelSize = static_cast<float>(_fontSize) * ctx.scaleFactor;
    // Anchors count row by row: MiddleRight is 5, so column 5 % 3 = 2 and row 5 / 3 = 1.
    int a = static_cast<int>(_alignment);
    d.hAlign = static_cast<TextHAlign>(a % 3);
    d.vAlign = static_cast<TextVAlign>(a / 3);
    d.wrap = _wrap;
    d.alpha = ctx.alpha;
    out.Text(std::move(d));
}

}  // namespace engine
