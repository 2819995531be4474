#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/AnimationCurve.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/PaintColorSelectorSettings.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// One colour button of the palette, a world object whose collider takes the touch: a press raises OnSelect with
// the button's colour, then OnTap. Selecting it swaps in its selected swatch and background and pulses it
// (_endScale times in _scaleTime, back in 0.1 s, both eased by _curve); deselecting swaps them back and leaves
// its scale alone.
class SubPaintColorSelectorController : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _colorSpriteRenderer;
    engine::WeakRef<engine::SpriteRenderer> _backgroundSpriteRenderer;
    const engine::Sprite* _selectedBgSprite = nullptr;
    const engine::Sprite* _defaultBgSprite = nullptr;
    float _scaleTime = 0.2f;
    float _endScale = 1.1f;
    engine::AnimationCurve _curve{{0, 0, 0, 0}, {1, 1, 0, 0}};

    engine::Event<const PaintColorSelectorSettings&> OnSelect;
    engine::Event<> OnTap;

    // The colour the button stands for and its two swatches (owned by the sprite catalog); shows the normal one.
    void Init(const PaintColorSelectorSettings& settings, const engine::Sprite* colorSprite,
              const engine::Sprite* colorSelectedSprite);
    void SetSelectedState(bool selected);
    // Forgets the colour; a pulse under way stops.
    void Clear() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

    const PaintColorSelectorSettings& Settings() const { return _paintColorSelectorSettings; }
    bool IsPulsing() const { return _sequence.IsActive(); }

private:
    engine::Sequence _sequence;
    const engine::Sprite* _colorSprite = nullptr;
    const engine::Sprite* _colorSelectedSprite = nullptr;
    PaintColorSelectorSettings _paintColorSelectorSettings;
};

}  // namespace game
