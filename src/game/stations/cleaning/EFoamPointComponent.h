#pragma once

#include <array>
#include <functional>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/FoamType.h"
#include "game/stations/cleaning/PistolType.h"

namespace game {

// One target point on the car, baked into the car template and inactive until a stage uses it. A tool's spray
// collider that enters its trigger changes its look by the spray's kind, at most once per kind until the point is
// prepared again, and reports the hit to the stage that set the point up.
class EFoamPointComponent : public AbstractEntityComponent {
public:
    // Fully transparent white.
    static constexpr engine::Color ClearCol{1, 1, 1, 0};

    // Scene values
    engine::WeakRef<engine::SpriteRenderer> Sr;
    // Optional: it takes the point's picture and is on while the point is foamed.
    engine::WeakRef<engine::SpriteMask> _mask;
    // The picture after the brush; Init replaces it.
    const engine::Sprite* _stainSprite = nullptr;

    game::FoamType FoamType = game::FoamType::None;
    // A rinse of this point is reported; the radiator and windshield water stages set it.
    bool Radiator = false;

    // Prepares the point for a stage: the renderer shows only a dirt point (opaque white), a foam point waits
    // clear; picture and mask take `sprite`; every completion flag is cleared; the local scale becomes `scale`. A
    // fade still running from the last stage stops.
    void SetVisuals(float scale, const engine::Sprite* sprite, bool dirt);
    // A null stain sprite keeps the one the point has.
    void Init(std::function<void()> onHit, const engine::Sprite* stainSprite);
    void SetAction(std::function<void()> onHit);
    // Renderer on, fading to opaque white in 0.1 s.
    void ShowBubble();
    // Fades the picture's colour from where it is now; a target alpha below 0.01 ends with the renderer off. Does
    // nothing while the point is inactive. A fade started during another goes on from the colour reached.
    void ChangeColor(float duration, engine::Color target);
    // A stage's final look: Brush (half transparent), Bubble (opaque) or None (clear, mask off), over 0.5 s, and
    // that kind of spray no longer acts on the point. With `enable` only the alpha goes to 1, whatever the look.
    void ColorFade(game::FoamType type, bool enable);
    // Sets completion flag `index` when it is 0..3.
    void StageComplete(int index, bool enable);
    // Brush hits are no longer reported.
    void Brush();
    // Rinsed by the water pistol.
    bool Clean() const { return _stageCompletion[static_cast<int>(PistolType::WaterPistol)]; }
    bool IsBubbleActivated() const { return _stageCompletion[static_cast<int>(PistolType::FoamPistol)]; }
    bool IsStageComplete(PistolType type) const { return _stageCompletion[static_cast<int>(type)]; }
    // Resets the state and deactivates the point, stopping its fades; colour, picture and renderer stay until the
    // next SetVisuals.
    void Clear();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Foam();
    void Stain();
    void Rinse();
    void Hit();
    void SetMask(bool enable);
    void SetRenderer(bool enable);
    void StopFades();

    engine::Callback<> _onHit;
    std::array<bool, 4> _stageCompletion{};
    engine::RoutineHandle _colCor;
    // The alpha fade of a final look with `enable`.
    engine::TweenHandle _fade;
    bool _brush = false;
};

}  // namespace game
