#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// A wheel step's dimmer: a backdrop sprite faded in behind the close-up window and taken away when the step ends.
// Consecutive steps hand the dimming over inside one call chain: the ending step sets the alpha to 0 at once and
// the next one, told by BgFade that it follows a dimmed step, puts it back to _fade at once, so a backdrop the
// steps share shows no dip. IsUsed off: the alpha is only ever set at once, never faded, and Clear leaves it.
class SubBGFadeComponent : public AbstractSubModuleComponent {
public:
    // The sorting order of a dimming backdrop, and of one at rest.
    static constexpr int kDimOrder = 19;
    static constexpr int kRestOrder = -1;

    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _bgSprite;
    float _fade = 0.7f;

    // Set by the owning step just before SetBG: it follows a wheel step that already dimmed.
    bool BgFade = false;

    // The alpha goes at once to _fade (BgFade) or 0; in use, the backdrop then sorts at kDimOrder and fades to
    // _fade over 1 s.
    void SetBG();
    // The alpha goes to 0: faded over 1 s, the whole eased with `ease`, when in use and `enable`; else at once.
    void EndBg(bool enable, const engine::Ease& ease);
    // In use: back to kRestOrder, the fade killed, alpha 0 at once.
    void Clear() override;

private:
    void SetAlpha(float alpha);

    engine::Sequence _sequence;
};

}  // namespace game
