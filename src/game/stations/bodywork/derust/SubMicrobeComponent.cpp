/*
 * Runs a rust microbe from its entrance to its death. Initialize starts an endless bob in y and
 * the first crawl in x; each crawl or step back ends by calling Crawl again, so the microbe keeps
 * moving until Dying stops it. Leaving the body's collider leads to a step back, and touching an
 * active grinder leads to Kill. _alive shuts both trigger handlers once a death begins. The stain
 * list is shared, so stains used or removed elsewhere drop out of the search.
 */
#include "game/stations/bodywork/derust/SubMicrobeComponent.h"

#include <cmath>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/M_MicrobeSkeletonDataSkinName.h"
#include "game/stations/bodywork/derust/SubDerustCollideActionController.h"

namespace game {

namespace {

using Skin = SpineCustom::Enum::M_MicrobeSkeletonDataSkinName;

constexpr float kBob = 2;
constexpr float kBobTime = 2;
constexpr float kLeastReach = 3;
constexpr float kStepBack = 2;
// With no other rusty stain to go to, the microbe bobs this long before it looks again.
constexpr float kRetry = 0.5f;
constexpr float kSamePoint = 1e-10f;
constexpr float kTiny = 0.00001f;
constexpr int kDyingOrder = 10000;
constexpr int kBurstOrderRaise = 11000;
constexpr float kGrowTime = 0.2f;
// How long before the end of its fright the burst comes; the second skin's fright bursts earlier.
constexpr float kBurstLead = 0.85f;
constexpr float kBurstLeadTwo = 1.1f;

// Gives the sign as -1, 0 or 1. Values within 0.00001 of zero count as zero, so StepBack does not
// push a microbe that had no real direction.
float Unit(float value) {
    return std::fabs(value) <= kTiny ? 0 : (value > 0 ? 1.0f : -1.0f);
}

}  // namespace

void SubMicrobeComponent::Initialize(AbstractModuleModel* /*model*/, engine::Collider2D* colliderToStayInside,
                                     std::shared_ptr<RustPointList> rustPoints,
                                     std::function<void(SubMicrobeComponent&)> onKillAction) {
    _colliderToStayInside = colliderToStayInside;
    _rustPoints = std::move(rustPoints);
    _onKillAction = std::move(onKillAction);
    Bob();
    GetGameObject().SetActive(true);
    PutOnSkin();
    if (LauncherSkeletonAnimation* launcher = _spineLauncher.Get()) {
        launcher->PlayAnimations(_startAnimationReference.Name(), false, 1);
        // Held weakly, as the launcher may go before the start animation ends. The delayed call
        // itself is stored so that Dying can cancel it.
        engine::WeakRef<LauncherSkeletonAnimation> later = launcher;
        _delayedIdleAnimationPlay =
            engine::Tween::DelayedCall(*this, _startAnimationReference.Duration(), [this, later] {
                if (LauncherSkeletonAnimation* l = later.Get())
                    l->PlayAnimations(_idleAnimationReference.Name(), false, 1);
            });
    }
    Crawl();
}

// Up or down towards the body's centre, whichever it lies on.
void SubMicrobeComponent::Bob() {
    engine::Transform& self = GetTransform();
    float dirY = 0;
    if (engine::Collider2D* body = _colliderToStayInside.Get()) {
        engine::Vec3 to = body->GetTransform().Position() - self.Position();
        float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        // dirY is the y part of the unit vector to the centre: an offset of (3, 4, 0) has length
        // 5, so dirY is 0.8 and the bob covers 1.6 units. At the centre itself dirY stays 0, which
        // avoids dividing by zero.
        if (length > kTiny) dirY = to.y / length;
    }
    // Moves only y and repeats without end, so it can run beside the crawl, which moves only x.
    engine::Sequence::Create(*this)
        .Append(
            engine::Tween::MoveY(*this, self, self.Position().y + kBob * dirY, kBobTime).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SubMicrobeComponent::PutOnSkin() {
    // Kept because Dying uses the same number to pick the fright and its burst lead. It is drawn
    // before the launcher is tested, so the number is set even when there is no skin to put on.
    _scaredAnimationId = engine::Random::Range(0, static_cast<int>(engine::EnumValues<Skin>().size()));
    LauncherSkeletonAnimation* launcher = _spineLauncher.Get();
    AbstractSkinProvider* skins = launcher ? launcher->SkinProvider.Get() : nullptr;
    if (skins) skins->SetSkin("Body/" + engine::EnumName(static_cast<Skin>(_scaredAnimationId)));
}

// Aims at a point a random distance to the left or right, goes to the x of the rusty stain nearest
// that point, and starts over on arrival. The stain's height counts in the choice but not in the
// movement.
void SubMicrobeComponent::Crawl() {
    float sign = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
    engine::Collider2D* body = _colliderToStayInside.Get();
    // The reach is half the body's width. With a half-width of 5, r lies between 3 and 5; a
    // microbe at x = 2 with r = 4 and sign -1 aims at x = -2.
    float reach = body ? body->Bounds().Extents.x : kLeastReach;
    float r = engine::Random::Range(kLeastReach, reach);
    engine::Vec3 at = GetTransform().Position();
    SubRustPointComponent* target = NearestStain(at + engine::Vec3{sign * r, 0, 0});
    // The old crawl or wait is stopped before its handle is overwritten; otherwise it could no
    // longer be killed through _sequence.
    _sequence.Kill();
    if (!target) {
        _sequence = engine::Sequence::Create(*this).AppendInterval(kRetry).OnComplete([this] { Crawl(); });
        return;
    }
    // Remembered so that the next search leaves this stain out and the microbe moves on to
    // another.
    _lastPoint = target->GetTransform().Position();
    float dx = _lastPoint.x - at.x;
    // Distance over speed gives the time, so the pace is the same for near and far stains: 6 units
    // at a speed of 2 take 3 s.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::MoveX(*this, GetTransform(), _lastPoint.x, std::fabs(dx) / _speed)
                                .SetEase(engine::Ease::Linear))
                    .OnComplete([this] { Crawl(); });
    _moveDirection = {dx, 0, 0};
}

// Distances are 3D; at equal distance the earlier stain of the list wins.
SubRustPointComponent* SubMicrobeComponent::NearestStain(engine::Vec3 aim) const {
    SubRustPointComponent* best = nullptr;
    float bestDistance = 0;
    // No list, like an emptied one, gives no target, and Crawl then waits and tries again.
    if (!_rustPoints) return nullptr;
    for (const auto& ref : *_rustPoints) {
        SubRustPointComponent* stain = ref.Get();
        if (!stain || stain->IsUsed) continue;
        engine::Vec3 p = stain->GetTransform().Position();
        engine::Vec3 fromLast = p - _lastPoint;
        // The distance is squared, so 1e-10 means 0.00001 units. The stain last headed for is
        // skipped even when it is the only one left.
        if (fromLast.x * fromLast.x + fromLast.y * fromLast.y + fromLast.z * fromLast.z < kSamePoint) continue;
        engine::Vec3 d = p - aim;
        float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = stain;
            bestDistance = distance;
        }
    }
    return best;
}

void SubMicrobeComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !_alive) return;
    // Only leaving the body matters; leaving a stain or another microbe must not turn this one
    // back.
    if (other->GetGameObject().GetComponent<engine::Collider2D>() != _colliderToStayInside.Get()) return;
    StepBack();
}

void SubMicrobeComponent::StepBack() {
    // Both x movements stop first, so that no earlier crawl pulls against the step back.
    _sequence.Kill();
    _adjustmentSequence.Kill();
    float x = GetTransform().Position().x;
    // Goes 2 units against the last direction: moving right and leaving at x = 7 gives 7 - 2 * 1 =
    // 5. The direction is then set to this step's own, so leaving again during it pushes the other
    // way.
    float back = x - kStepBack * Unit(_moveDirection.x);
    _adjustmentSequence = engine::Sequence::Create(*this)
                              .Append(engine::Tween::MoveX(*this, GetTransform(), back, std::fabs(x - back) / _speed)
                                          .SetEase(engine::Ease::Linear))
                              .OnComplete([this] { Crawl(); });
    _moveDirection = {back - x, 0, 0};
}

void SubMicrobeComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!_alive || !other) return;
    auto* grinder = other->GetGameObject().GetComponent<SubDerustCollideActionController>();
    if (!grinder || !grinder->Active) return;
    // The burst's object is built inactive; it is switched on here so that Dying can play it
    // later.
    if (engine::ParticleSystem* burst = _onCollideToolParticle.Get()) burst->GetGameObject().SetActive(true);
    // Cleared before Kill: this handler runs again while the contact lasts, and a second pass
    // would start a second Dying.
    _alive = false;
    Kill();
}

// OnKill reports the touch at once, while the action given to Initialize waits until the fright
// has played.
void SubMicrobeComponent::Kill() {
    OnKill.Invoke();
    StartRoutine(Dying());
}

engine::Routine SubMicrobeComponent::Dying() {
    // A crawl or step back would drag the dying microbe along, and the delayed idle would replace
    // its fright animation.
    _sequence.Kill();
    _adjustmentSequence.Kill();
    _delayedIdleAnimationPlay.Kill();
    if (engine::Renderer* mesh = _meshRenderer.Get()) mesh->SetSortingOrder(kDyingOrder);
    engine::Tween::Scale(*this, GetTransform(), engine::Vec3{2, 2, 2}, kGrowTime);
    const engine::AnimationReference& fright = _scaredAnimationReferenceAssets.at(_scaredAnimationId);
    if (LauncherSkeletonAnimation* launcher = _spineLauncher.Get()) launcher->PlayAnimations(fright.Name(), false, 1);
    float lead = _scaredAnimationId == 1 ? kBurstLeadTwo : kBurstLead;
    // The two waits add up to the whole fright. For a fright of 2 s, skin 1 bursts at 0.9 s, the
    // others at 1.15 s, and all end at 2 s.
    co_await engine::WaitSeconds(fright.Duration() - lead);
    for (const auto& ref : _onCollideToolParticles) {
        // The raise is added to the emitter's own order: 30 becomes 11030, above the dying mesh at
        // 10000.
        if (engine::ParticleSystem* system = ref.Get())
            system->SetSortingOrder(system->SortingOrder() + kBurstOrderRaise);
    }
    if (engine::ParticleSystem* burst = _onCollideToolParticle.Get()) {
        burst->GetTransform().SetLocalScale({1, 1, 1});
        burst->Play();
    }
    co_await engine::WaitSeconds(lead);
    if (_gone) co_return;
    _gone = true;
    if (_onKillAction) {
        // Runs a copy, because the action may lead to Clear, which empties _onKillAction while the
        // call is still going on.
        std::function<void(SubMicrobeComponent&)> action = _onKillAction;
        action(*this);
    }
    // Comes last, so the action still receives a live microbe.
    engine::Destroy(GetGameObject());
}

// A death still under way then ends without calling the action. The list emptied here is the
// shared object, so its other holders lose these entries too.
void SubMicrobeComponent::Clear() {
    _onKillAction = nullptr;
    if (_rustPoints) _rustPoints->clear();
}

}  // namespace game
