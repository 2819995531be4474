/*
 * Gates taps on one collider and turns an accepted tap into a sound request and then the OnTap
 * event.
 */
#include "game/visit/Win/SubTapAnimationComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubTapAnimationComponent::ColliderStatus(bool isActive) {
    if (!IsUsed) return;
    if (engine::Collider2D* collider = _tapCollider.Get()) collider->SetEnabled(isActive);
}

void SubTapAnimationComponent::Clear() {
    // Handlers go even when the zone is not in use; the collider is then left as it is, because
    // ColliderStatus returns early.
    OnTap.Clear();
    ColliderStatus(false);
}

void SubTapAnimationComponent::OnPointerUp(const engine::PointerEvent&) {
    engine::Collider2D* collider = _tapCollider.Get();
    if (!IsUsed || !collider || !collider->Enabled()) return;
    if (AudioSystemProvider* audio = PartContext::Audio(*this)) {
        audio->PlaySoundEffect(AudioKey::punch_slap_whack_hit_01_Win, 0.5f);
    }
    OnTap.Invoke();
}

}  // namespace game
