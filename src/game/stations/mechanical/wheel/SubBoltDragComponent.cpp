/*
 * Moves one bolt with the pointer and decides at release whether it is placed or sent back. While
 * the bolt moves, the trigger callbacks keep _complite, _hole and the two targets up to date;
 * OnPointerUp reads only _complite and branches to Complite or Error. Press, miss and placement
 * each kill the running _sequence before storing their own in it. The placement's sequence calls
 * Twist and Settle on its way and raises OnComplete last.
 */
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Bolts_SkeletonData.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"

namespace game {

namespace {

// The placement's timeline, in sequence time.
constexpr float kMarkerBehind = 0.2f;
constexpr float kTwist = 0.3f;
// The sum of the steps before it in Complite: jump 0.3, pause 1, move 0.5. Change one of those and
// this must follow. The in-sine ease starts slowly, so in real time these marks fall later than
// their numbers.
constexpr float kSettled = 1.8f;

}  // namespace

const engine::Sprite* SubBoltDragComponent::BoltSprite() const {
    engine::SpriteRenderer* sr = _sr.Get();
    return sr ? sr->Sprite() : nullptr;
}

const engine::Sprite* SubBoltDragComponent::DownSprite() const {
    engine::SpriteRenderer* down = _downBolt.Get();
    return down ? down->Sprite() : nullptr;
}

void SubBoltDragComponent::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enable);
}

void SubBoltDragComponent::SetLayers(Layers layers) {
    if (engine::SpriteRenderer* sr = _sr.Get()) sr->SetSortingOrder(layers.x);
    if (engine::SpriteRenderer* down = _downBolt.Get()) down->SetSortingOrder(layers.y);
}

void SubBoltDragComponent::OnPointerDown(const engine::PointerEvent&) {
    Drag = true;
    engine::Transform& t = GetTransform();
    // The home pose is taken at the first press only. A later press can catch the bolt still
    // flying back, and recording that point would move its home into mid-air.
    if (!_first) {
        _first = true;
        _startPos = t.Position();
        _startSize = t.LocalScale();
    }
    SetLayers(_layerMax);
    OnDragDown.Invoke();
    _sequence.Kill();
    engine::WeakRef<SubBoltDragComponent> self = this;
    auto seq = engine::Sequence::Create(*this).Append(
        engine::Tween::Scale(*this, t, {1.2f * _startSize.x, 0.8f * _startSize.x, 1}, 0.2f));
    if (engine::SpriteRenderer* down = _downBolt.Get())
        seq.Insert(0, engine::Tween::Scale(*this, down->GetTransform(), 1.0f, 0.4f));
    // The squash lasts until 0.2, holds, and is undone from 0.4 to 0.6. A release may kill it
    // halfway, so the kill hook brings the scale back to _startSize.
    _sequence = seq.Insert(0.4f, engine::Tween::Scale(*this, t, _startSize, 0.2f))
                    .SetEase(engine::Ease::InQuart)
                    .OnKill([self] {
                        if (SubBoltDragComponent* bolt = self.Get())
                            engine::Tween::Scale(*bolt, bolt->GetTransform(), bolt->_startSize, 0.1f);
                    });
}

void SubBoltDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    // The position is set straight from the pointer, with no grab offset kept, so the first drag
    // event brings the bolt to the finger wherever it was gripped.
    engine::Vec3 world = event.WorldPosition();
    world.x += _xOffset;
    world.z = 0;
    GetTransform().SetPosition(world);
}

void SubBoltDragComponent::OnPointerUp(const engine::PointerEvent&) {
    if (_complite) {
        Complite();
    } else {
        Error();
    }
}

void SubBoltDragComponent::Error() {
    // Both events go out while Drag is still true, so their listeners see the bolt as held.
    OnError.Invoke();
    OnDragUp.Invoke();
    Drag = false;
    SetLayers(_layerMin);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    auto seq = engine::Sequence::Create(*this)
                   .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                   .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                   .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f));
    if (engine::SpriteRenderer* down = _downBolt.Get())
        seq.Insert(0.9f, engine::Tween::Scale(*this, down->GetTransform(), 0.0f, 0.4f));
    // The wobble takes 0.4 + 0.4 + 0.2 = 1 s, and the scale starts back to its start size as it
    // ends. A new press can kill the sequence mid-wobble; the hook then levels the bolt, which
    // would otherwise stay tilted.
    _sequence = seq.Append(engine::Tween::Move(*this, t, _startPos, 0.5f))
                    .Insert(1.0f, engine::Tween::Scale(*this, t, _startSize, 0.5f))
                    .SetEase(engine::Ease::OutExpo)
                    .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

void SubBoltDragComponent::Complite() {
    // Set before OnDragUp, because SubBoltPulsarComponent answers that event by choosing a bolt to
    // pulse and passes over the completed ones.
    CompleteBolt = true;
    OnDragUp.Invoke();
    SetLayers(_layerMin);
    // Clear does not turn the collider on again; that is left to a call of SetCollider.
    SetCollider(false);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Jump(*this, t, _target, 1, 1, 0.3f))
                    .Join(engine::Tween::Scale(*this, t, 0.8f, 0.3f))
                    .InsertCallback(kMarkerBehind,
                                    [this] {
                                        if (EBoltHoleComponent* hole = _hole.Get()) hole->SetLayer(false);
                                    })
                    .InsertCallback(kTwist, [this] { Twist(); })
                    .AppendInterval(1)
                    .Append(engine::Tween::Scale(*this, t, 0.8f, 0.5f))
                    .Join(engine::Tween::Move(*this, t, _endTarget, 0.5f))
                    .InsertCallback(kSettled, [this] { Settle(); })
                    .AppendInterval(1)
                    .AppendCallback([this] {
                        Drag = false;
                        OnComplete.Invoke();
                    })
                    .SetEase(engine::Ease::InSine);
}

// Swaps the still sprite for the skeleton. The object hidden here must not be the bolt's own or a
// parent of it: disabling that would run Clear and kill the placement midway.
void SubBoltDragComponent::Twist() {
    OnBeginToTweest.Invoke();
    if (LauncherSkeletonAnimation* spine = _boltSpine.Get()) {
        spine->GetGameObject().SetActive(true);
        spine->PlayAnimations(engine::EnumName(SpineCustom::Enum::Bolts_SkeletonData::Twist), false, 1);
    }
    if (engine::SpriteRenderer* sr = _sr.Get()) sr->GetGameObject().SetActive(false);
    if (engine::SpriteRenderer* down = _downBolt.Get()) down->GetTransform().SetLocalScale({0, 0, 0});
}

void SubBoltDragComponent::Settle() {
    EBoltHoleComponent* hole = _hole.Get();
    if (!hole) return;
    hole->SetLayer(true);
    GetTransform().SetParent(&hole->GetTransform(), true);
}

// Null for a missing collider, an object that is no hole, or a hole of another colour, so both
// trigger callbacks ignore all of these.
EBoltHoleComponent* SubBoltDragComponent::HoleOfMyColour(const engine::Collider2D* other) const {
    auto* hole = other ? other->GetGameObject().GetComponent<EBoltHoleComponent>() : nullptr;
    return hole && hole->Type == Type ? hole : nullptr;
}

void SubBoltDragComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    EBoltHoleComponent* hole = HoleOfMyColour(other);
    if (!hole) return;
    // Hole and targets are kept from the entry on, and an exit drops only the flag, so Complite
    // may use them only while _complite is set.
    _hole = hole;
    _complite = true;
    _target = hole->Target();
    _endTarget = hole->EndTarget();
}

void SubBoltDragComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (HoleOfMyColour(other)) _complite = false;
}

void SubBoltDragComponent::Clear() {
    if (engine::SpriteRenderer* sr = _sr.Get()) sr->GetGameObject().SetActive(true);
    SetLayers(_layerMin);
    _complite = false;
    _first = false;
    CompleteBolt = false;
    // Killed before the position is reset, or a running move would carry the bolt away again.
    _sequence.Kill();
    GetTransform().SetLocalPosition({});
    if (LauncherSkeletonAnimation* spine = _boltSpine.Get()) spine->GetGameObject().SetActive(false);
}

}  // namespace game
