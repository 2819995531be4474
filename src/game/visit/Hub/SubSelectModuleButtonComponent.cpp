/*
 * Carries one icon from appearing, through a delay before it takes taps, to being chosen or
 * dismissed and hidden. The pending step sits in _sequence, so enabling the collider and hiding
 * the icon replace each other and never both wait.
 */
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/visit/Hub/SelectModuleComponent.h"

namespace game {

namespace {

// Seconds until the icon hides after its end animation starts.
constexpr float kChosenHide = 0.7f;
constexpr float kDismissedHide = 1;

}  // namespace

void SubSelectModuleButtonComponent::Show() {
    engine::GameObject& icon = GetGameObject();
    // Activating an object that is already active would not run OnEnable, so the animation and the
    // tap delay would not start over.
    if (icon.ActiveSelf()) icon.SetActive(false);
    icon.SetActive(true);
}

void SubSelectModuleButtonComponent::OnEnable() {
    engine::Vec3 at = GetTransform().Position();
    engine::Collider2D* collider = _collider.Get();
    engine::Vec2 offset = collider ? collider->Offset() : engine::Vec2{};
    _target = {at.x + offset.x, at.y + offset.y, at.z};
    // Off until ColliderEnable's delay has passed, so a tap cannot land while the icon is still
    // appearing.
    SetCollider(false);
    Play(_start);
    ColliderEnable();
}

void SubSelectModuleButtonComponent::OnPointerUp(const engine::PointerEvent&) {
    if (!IsUsed) return;
    // Off at once, so a second tap cannot choose the station again.
    SetCollider(false);
    SubModuleProvider* parts = _subProvider.Get();
    AbstractModuleModel* stage = parts ? parts->Module() : nullptr;
    ModuleComponentProvider* components = stage ? stage->ComponentProvider.Get() : nullptr;
    if (auto* hub = components ? components->GetModuleComponent<SelectModuleComponent>() : nullptr) {
        // The hub fades the other icons but not the one with this Type, which leaves this icon
        // free to play its own end animation.
        hub->SelectedModule(Type);
    }
    Play(_end);
    Disable(kChosenHide);
}

void SubSelectModuleButtonComponent::Fade() {
    SetCollider(false);
    Play(_fade);
    Disable(kDismissedHide);
}

void SubSelectModuleButtonComponent::Clear() {
    _sequence.Kill();
}

void SubSelectModuleButtonComponent::ColliderEnable() {
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this).AppendInterval(TapDelay).AppendCallback([this] { SetCollider(true); });
}

void SubSelectModuleButtonComponent::Disable(float time) {
    // Also drops a pending ColliderEnable, which would otherwise make a dismissed icon take taps
    // again.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this).AppendInterval(time).AppendCallback(
        [this] { GetGameObject().SetActive(false); });
}

void SubSelectModuleButtonComponent::SetCollider(bool enabled) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void SubSelectModuleButtonComponent::Play(IconAnimation animation) {
    if (LauncherSkeletonAnimation* icons = _icons.Get()) icons->PlayAnimations(engine::EnumName(animation), false, 1);
}

}  // namespace game
