#include "game/stations/mechanical/wheel/SubBoltFlyComponent.h"

#include "engine/Core/Engine.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Bolts_SkeletonData.h"

namespace game {

using SpineCustom::Enum::Bolts_SkeletonData;

void SubBoltFlyComponent::SetBolt(engine::GameObject* obj) {
    if (!IsUsed || _delay || !obj) return;
    size_t k = static_cast<size_t>(_count);
    engine::GameObject* holder = k < _boltParent.size() ? _boltParent[k].Get() : nullptr;
    // A fifth bolt, or one without a holder, is refused before the lock is taken, so nothing
    // changes.
    if (k >= _hole.size() || !holder) return;
    _delay = true;
    _coroutine = StartRoutine(Unlock());
    engine::Transform& bolt = obj->GetTransform();
    engine::Vec3 angles = bolt.EulerAngles();
    holder->GetTransform().SetPosition(bolt.Position());
    // A bolt at z 30 puts its holder at 120 and plays Unscrew_Up; one at 270 gives 360 and
    // Unscrew_Down.
    holder->GetTransform().SetEulerAngles(angles + engine::Vec3{0, 0, 90});
    holder->SetActive(true);
    if (LauncherSkeletonAnimation* launcher = k < _bolt.size() ? _bolt[k].Get() : nullptr) {
        Bolts_SkeletonData name = angles.z < 250 ? Bolts_SkeletonData::Unscrew_Up : Bolts_SkeletonData::Unscrew_Down;
        launcher->PlayAnimations(engine::EnumName(name), false, 1);
    }
    obj->SetActive(false);
    _hole[k] = obj;
    ++_count;
}

engine::Routine SubBoltFlyComponent::Unlock() {
    co_await engine::WaitSeconds(1);
    _delay = false;
}

void SubBoltFlyComponent::Clear() {
    if (!IsUsed) return;
    // A routine left waiting would release a lock taken after this clear too early.
    StopRoutine(_coroutine);
    for (const auto& holder : _boltParent) {
        if (engine::GameObject* h = holder.Get()) h->SetActive(false);
    }
    for (auto& hole : _hole) {
        if (engine::GameObject* bolt = hole.Get()) bolt->SetActive(true);
        hole.Reset();
    }
    _count = 0;
    _delay = false;
}

void SubBoltFlyComponent::EndBolt() {
    if (IsUsed) Clear();
}

}  // namespace game
