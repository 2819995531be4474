/*
 * Pulses the scanner with two independent sequences, one for scale and one for height, that share
 * only the scanner's transform. Initialize must run first: it finds the scanner and hooks
 * StopAnimations to its DragStart. StartAnimation builds both loops, and when they are killed
 * their OnKill handlers start the return to rest.
 */
#include "game/visit/Scanning/SubScanningPulsatorComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace Core::System::ModuleTools::ScanningModule {

namespace {

constexpr float kSwellPause = 1.5f;

}  // namespace

void SubScanningPulsatorComponent::Initialize() {
    game::SubModuleProvider* parts = _subProvider.Get();
    // Without a registry, or a scanner in it, the reference is null and StartAnimation starts
    // nothing.
    _scanningDraggableComponent = parts ? parts->GetSubModuleComponent<game::SubScanningDraggableComponent>() : nullptr;
    if (game::SubScanningDraggableComponent* scanner = Scanner()) {
        scanner->DragStart.Add(this, &SubScanningPulsatorComponent::StopAnimations);
    }
}

void SubScanningPulsatorComponent::StartAnimation() {
    StopAnimations();
    game::SubScanningDraggableComponent* scanner = Scanner();
    if (!scanner) return;
    engine::Transform& t = scanner->GetTransform();
    engine::WeakRef<engine::Transform> target = &t;
    // The swell has four legs of a quarter each: with a duration of 1 s a leg spans 0.25 s before
    // easing, and the 1.5 s pause makes the loop 2.5 s long.
    const float quarter = 0.25f * _sizeAnimationDuration;
    _sizeSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Scale(*this, t, _size, quarter))
                        .Append(engine::Tween::Scale(*this, t, 1, quarter))
                        .Append(engine::Tween::Scale(*this, t, _size, quarter))
                        .Append(engine::Tween::Scale(*this, t, 1, quarter))
                        .AppendInterval(kSwellPause)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .OnKill([this, target] {
                            // The scanner may be gone by the time the sequence is killed, hence
                            // the weak reference.
                            if (engine::Transform* scanned = target.Get()) engine::Tween::Scale(*this, *scanned, 1, 0);
                        });
    // Read once, so each bob returns to the same height: from y 2 with an offset of 0.2 it rises
    // to 2.2 and is back at 2 after 1.6 s.
    const float startY = t.Position().y;
    const float half = 0.5f * _moveAnimationDuration;
    _moveSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::MoveY(*this, t, startY + _moveOffset, half))
                        .Append(engine::Tween::MoveY(*this, t, startY, half))
                        .SetEase(engine::Ease::InSine)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .OnKill([this, target, startY] {
                            if (engine::Transform* scanned = target.Get())
                                engine::Tween::MoveY(*this, *scanned, startY, 0);
                        });
}

void SubScanningPulsatorComponent::StopAnimations() {
    _sizeSequence.Kill();
    _moveSequence.Kill();
}

void SubScanningPulsatorComponent::Clear() {
    StopAnimations();
    // This drops the pulse's own handler too, so presses stop the pulse again only after another
    // Initialize.
    if (game::SubScanningDraggableComponent* scanner = Scanner()) scanner->DragStart.Clear();
}

}  // namespace Core::System::ModuleTools::ScanningModule
