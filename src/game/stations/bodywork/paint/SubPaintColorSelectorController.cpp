/*
 * Keeps a palette button's pictures in step with its state and passes presses on. Init has to come
 * first, since SetSelectedState shows the swatches it stores and a press reports the colour it
 * stores. A press does not select the button by itself; that takes a call to SetSelectedState.
 */
#include "game/stations/bodywork/paint/SubPaintColorSelectorController.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kSettle = 0.1f;

}  // namespace

void SubPaintColorSelectorController::Init(const PaintColorSelectorSettings& settings,
                                           const engine::Sprite* colorSprite,
                                           const engine::Sprite* colorSelectedSprite) {
    _colorSprite = colorSprite;
    _colorSelectedSprite = colorSelectedSprite;
    _paintColorSelectorSettings = settings;
    if (engine::SpriteRenderer* swatch = _colorSpriteRenderer.Get()) swatch->SetSprite(colorSprite);
}

void SubPaintColorSelectorController::SetSelectedState(bool selected) {
    if (engine::SpriteRenderer* swatch = _colorSpriteRenderer.Get())
        swatch->SetSprite(selected ? _colorSelectedSprite : _colorSprite);
    if (engine::SpriteRenderer* background = _backgroundSpriteRenderer.Get())
        background->SetSprite(selected ? _selectedBgSprite : _defaultBgSprite);
    // A button deselected during its pulse lets the pulse run out, which brings it back to scale
    // 1.
    if (!selected) return;
    // Stops the earlier pulse, or two sequences would drive the same scale. With the default
    // values the new one grows to 1.1 in 0.2 s and is back at 1 after 0.3 s.
    _sequence.Kill();
    engine::Transform& button = GetTransform();
    engine::Ease ease = engine::Ease::Curve(_curve);
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, button, _endScale, _scaleTime).SetEase(ease))
                    .Append(engine::Tween::Scale(*this, button, 1.0f, kSettle).SetEase(ease));
}

void SubPaintColorSelectorController::Clear() {
    _sequence.Kill();
    // Only the colour is reset; the stored swatches and the pictures on show stay until the next
    // Init or SetSelectedState.
    _paintColorSelectorSettings = {};
}

void SubPaintColorSelectorController::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // A copy: a handler may clear the button.
    PaintColorSelectorSettings chosen = _paintColorSelectorSettings;
    if (OnSelect.HasHandlers()) OnSelect.Invoke(chosen);
    if (OnTap.HasHandlers()) OnTap.Invoke();
}

}  // namespace game
