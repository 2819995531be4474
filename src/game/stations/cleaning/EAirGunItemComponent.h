#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/TweenHandle.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/AirGunItemType.h"

namespace game {

// One air-gun target on the radiator, baked into the car template and inactive until the radiator's air-gun stage
// shows it: a leaf or a little insect, chosen anew at each showing. The first spray of any kind that touches it
// blows it away (a leaf bursts, an insect falls) and reports the hit; later touches do nothing.
class EAirGunItemComponent : public AbstractEntityComponent {
public:
    // Fully transparent white.
    static constexpr engine::Color ClearCol{1, 1, 1, 0};

    // Scene values
    // The leaf picture.
    engine::WeakRef<engine::SpriteRenderer> Sr;
    // One burst per leaf picture, with the same index.
    std::vector<engine::WeakRef<engine::ParticleSystem>> _effectLeauf;
    std::vector<const engine::Sprite*> _spriteLeauf;
    // The insect.
    engine::WeakRef<LauncherSkeletonAnimation> _launcherSkeletonAnimation;

    // Raised at the first spray contact, by kind.
    engine::Event<> onHitToInsect;
    engine::Event<> onHitToLeauf;

    // Picks leaf or insect (and its picture or skin) at random, shows that kind, and grows the target from nothing
    // to `scale` in 0.5 s.
    void SetVisuals(float scale);
    // The stage's hit report, called after the first spray contact.
    void Init(std::function<void()> onHit);
    // The leaf picture fades in 0.5 s to opaque white (enable) or to clear, after which the target is switched
    // off. Without enable the target counts as done.
    void ColorFade(bool enable);
    // Blows away a target the child missed, without events or report; nothing for a target already done.
    void EndItem();
    // Back to a dormant target: done flag off, picture index 0, switched off, its tweens stopped.
    void Clear();

    AirGunItemType Type() const { return _type; }
    bool StageCompletion() const { return _stageCompletion; }
    // The leaf picture shown, and so the burst a blow plays.
    int Count() const { return _count; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void ShowInsect(bool shown);
    // The leaf bursts or the insect falls.
    void BlowAway();

    engine::Callback<> _onHit;
    bool _stageCompletion = false;
    int _count = 0;
    AirGunItemType _type = AirGunItemType::Leauf;
    engine::TweenHandle _grow;
    engine::TweenHandle _fade;
};

}  // namespace game
