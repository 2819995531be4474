/*
 * Plays the wiper finale and reports its end. SetWiperAnimation starts the loop sound and the
 * effect, then gives the wipers a single callback that both notifies the caller and stops the
 * sound. Clear stops the sound before it looks at IsUsed, so the sound ends even for a part
 * switched off meanwhile.
 */
#include "game/stations/cleaning/SubWiperFinalComponent.h"

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/stations/cleaning/EWiperAnimationComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubWiperFinalComponent::SetWiperAnimation(std::function<void()> onComplete) {
    if (!IsUsed) {
        if (onComplete) onComplete();
        return;
    }
    PartContext::PlayLoop(*this, AudioKey::car_windscreen_windshield_wiper_01_WashWindShield, kLoopVolume, 1);
    if (auto* effects = PartContext::CarComponent<EEffectFinalComponent>(*this)) effects->EffectPlay(EffectType::Wind);
    // The part is held weakly and looked up only after onComplete has run, so an onComplete that
    // destroys the part leaves nothing to stop.
    auto done = [self = engine::WeakRef<SubWiperFinalComponent>(this), onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (SubWiperFinalComponent* part = self.Get()) PartContext::StopLoop(*part);
    };
    // A car without wipers still ends the step.
    auto* wipers = PartContext::CarComponent<EWiperAnimationComponent>(*this);
    if (wipers) {
        wipers->WiperAnimation(std::move(done));
    } else {
        // Here onComplete runs before SetWiperAnimation returns.
        done();
    }
}

void SubWiperFinalComponent::Clear() {
    PartContext::StopLoop(*this);
    if (!IsUsed) return;
    if (auto* wipers = PartContext::CarComponent<EWiperAnimationComponent>(*this)) wipers->Clear();
}

}  // namespace game
