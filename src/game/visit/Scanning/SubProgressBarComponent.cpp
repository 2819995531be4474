/*
 * Each find enters through AddProgress, which first sends a star from the found part to the slot
 * numbered by the old count, then raises the count and grows the fill. The end of the fill, not of
 * the star's flight, decides whether the bar leaves. The slide in and the slide out share one
 * handle, so starting either cuts the other. Clear undoes the progress of a round and hides the
 * bar, ready for the next one.
 */
#include "game/visit/Scanning/SubProgressBarComponent.h"

#include <stdexcept>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/visit/Scanning/PartModule.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kStarPause = 0.5f;
constexpr float kJumpPower = 1;
constexpr float kJumpSeconds = 0.5f;
constexpr float kZoomSeconds = 0.2f;
// The last star lands kStarPause + kJumpSeconds = 1 s after its find, and the bar starts to leave
// kFillSeconds + kLeavePause = 1 s after the same find. With a shorter pause the slot would move
// away from the point the star is flying to.
constexpr float kLeavePause = 0.5f;

}  // namespace

void SubProgressBarComponent::UseProgressBar() {
    if (!IsUsed) return;
    GetGameObject().SetActive(true);
    // A slide out still under way would pull the bar the other way and hide it at its end, so it
    // is cut first.
    _slideAnimation.Kill();
    _slideAnimation = engine::Sequence::Create(*this).Append(
        engine::Tween::Move(*this, GetTransform(), _setPosition, _durationPositionAnuim));
}

void SubProgressBarComponent::AddProgress(int maxProgress, int targetIndex) {
    // The star takes the count before it is raised, so the first find fills slot 0. An exception
    // thrown in here leaves the count as it was.
    StarsFlying(_currentCountProgress, targetIndex, nullptr);
    int count = ++_currentCountProgress;
    // The scale is the whole progress, not a step: with three parts the second find grows the fill
    // to 2/3. Without the casts the integer division would give 0 until the last find.
    FillSlider({static_cast<float>(count) / static_cast<float>(maxProgress), 1}, [this, maxProgress] {
        if (_currentCountProgress == maxProgress) Complete();
    });
}

void SubProgressBarComponent::FillSlider(engine::Vec2 scale, std::function<void()> onComplete) {
    engine::GameObject* fill = _progressFill.Get();
    // With no fill object onComplete is not called either, so the bar does not leave by itself.
    if (!fill) return;
    _fillAnimation = engine::Sequence::Create(*this)
                         .Append(engine::Tween::Scale(*this, fill->GetTransform(), {scale.x, scale.y, 0}, kFillSeconds))
                         .OnComplete(std::move(onComplete));
}

// The landed star is hidden at once and destroyed when its flight ends: destroying a tween's target at once would
// cut the rest of the flight, the slot's zoom.
void SubProgressBarComponent::StarsFlying(int index, int targetIndex, std::function<void()> onComplete) {
    // With the stars off, the check mark does not pop and onComplete is not called.
    if (!_isUsedFlyStars) return;
    const ETargetScanningModel& target =
        CarPart<EScanningBrokenItemListComponent>(PartModule(*this)).Parts.at(targetIndex);
    engine::WeakRef<engine::SpriteRenderer> slot = _starsSprites.at(index);
    engine::GameObject* part = target.TargetPart.Get();
    if (!slot || !part) throw std::logic_error("A star of the progress bar has no slot or no found part");
    engine::GameObject& star = GetEngine().Instantiate(_starsPrefab, nullptr, part->GetTransform().Position());
    // The star stays hidden on the part through the opening pause and shows when the check mark
    // pops.
    star.SetActive(false);
    _currentStar = &star;
    // The callbacks run later, when the star, slot or mark may be gone, so they hold weak
    // references and skip what no longer exists.
    engine::WeakRef<engine::GameObject> flying = &star;
    engine::WeakRef<engine::SpriteRenderer> check = target.CompliteSprite;
    engine::Transform& slotTransform = slot->GetTransform();
    // Timeline from the find: star and check mark at 0.5 s, landing and the filled sprite at 1 s,
    // slot zoomed at 1.2 s and back at rest at 1.4 s. The slot's position is read once, here, so
    // the bar must stand still until the landing.
    _starFlyAnimation = engine::Sequence::Create(*this)
                            .AppendInterval(kStarPause)
                            .AppendCallback([flying, check, this] {
                                if (engine::GameObject* shown = flying.Get()) shown->SetActive(true);
                                if (engine::SpriteRenderer* mark = check.Get()) CheckAnimation(mark->GetGameObject());
                            })
                            .Append(engine::Tween::Jump(*this, star.GetTransform(), slotTransform.Position(),
                                                        kJumpPower, 1, kJumpSeconds))
                            .AppendCallback([flying, slot, this] {
                                if (engine::SpriteRenderer* filled = slot.Get()) filled->SetSprite(_starsActiveSprite);
                                if (engine::GameObject* landed = flying.Get()) landed->SetActive(false);
                            })
                            .Append(engine::Tween::Scale(*this, slotTransform, _zoomScale, kZoomSeconds))
                            .Append(engine::Tween::Scale(*this, slotTransform, _startScale, kZoomSeconds))
                            .OnComplete([onComplete] {
                                if (onComplete) onComplete();
                            })
                            .OnKill([flying] {
                                if (engine::GameObject* landed = flying.Get()) engine::Destroy(*landed);
                            });
}

void SubProgressBarComponent::CheckAnimation(engine::GameObject& check) {
    check.SetActive(true);
    engine::Transform& t = check.GetTransform();
    // The scale found here is taken as the rest scale, and both steps are measured from it: from 1
    // the mark goes to 0.95, then 1.2, then back to 1.
    engine::Vec3 s = t.LocalScale();
    const engine::Vec3 shrink{0.05f, 0.05f, 0.05f};
    const engine::Vec3 grow{0.2f, 0.2f, 0.2f};
    _checkAnimation = engine::Sequence::Create(*this)
                          .Append(engine::Tween::Scale(*this, t, s - shrink, 0.1f))
                          .Append(engine::Tween::Scale(*this, t, s + grow, 0.2f))
                          .Append(engine::Tween::Scale(*this, t, s, 0.2f));
}

void SubProgressBarComponent::Complete() {
    _slideAnimation.Kill();
    _slideAnimation = engine::Sequence::Create(*this)
                          .AppendInterval(kLeavePause)
                          .Append(engine::Tween::Move(*this, GetTransform(), _startPos, _durationPositionAnuim))
                          .OnComplete([this] { GetGameObject().SetActive(false); });
}

void SubProgressBarComponent::Clear() {
    _currentCountProgress = 0;
    if (engine::GameObject* fill = _progressFill.Get()) fill->GetTransform().SetLocalScale({0, 1, 0});
    // A fill left running would grow the bar again after the reset.
    _fillAnimation.Kill();
    _fillAnimation = {};
    _starFlyAnimation.Kill();
    _starFlyAnimation = {};
    _slideAnimation.Kill();
    // The flight's OnKill destroys the star too; the weak reference is checked because the star
    // may already be gone.
    if (engine::GameObject* star = _currentStar.Get()) engine::Destroy(*star);
    _currentStar.Reset();
    GetTransform().SetPosition(_startPos);
    for (const auto& slot : _starsSprites) {
        if (engine::SpriteRenderer* sprite = slot.Get()) sprite->SetSprite(_starsNoActiveSprite);
    }
    GetGameObject().SetActive(false);
}

}  // namespace game
