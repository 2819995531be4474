#pragma once

#include <string>

#include "engine/Core/EnumNames.h"
#include "engine/Ui/Graphic.h"

namespace engine {

enum class TextAnchor : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                  LowerCenter, LowerRight)

// UTF-8 text in the UI font (DejaVu Sans), aligned and wrapped inside its rectangle. With rich text on, colour,
// bold and italic tags style parts of it.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // In canvas units.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    // Off: lines run past the rectangle's sides.
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool on) { _richText = on; }

    void DrawUi(DrawList& out, const UiDrawContext& ctx) const override;

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
};

}  // namespace engine
