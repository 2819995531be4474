#pragma once

#include "engine/Core/EnumNames.h"
#include "engine/Render/Sprite.h"
#include "engine/Ui/Graphic.h"

namespace engine {

enum class FillMethod : int { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };
ENGINE_ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial360)

// A sprite (or a plain colour) stretched over its rectangle. Fills show part of it: horizontal from the left,
// vertical from the bottom, radial clockwise from the bottom.
class Image : public Graphic {
public:
    // Null draws a plain rectangle of the colour. The sprite is owned by the catalog.
    const engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }
    engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(engine::FillMethod m) { _fillMethod = m; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void DrawUi(DrawList& out, const UiDrawContext& ctx) const override;

private:
    void DrawRadial(DrawList& out, Color color) const;

    const engine::Sprite* _sprite = nullptr;
    engine::FillMethod _fillMethod = engine::FillMethod::None;
    float _fillAmount = 1;
};

}  // namespace engine
