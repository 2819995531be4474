/*
 * Flies a puff in, lets it drift and blows it away, with _sequence holding whichever of these
 * motions is running. Init has to come before Move, because it sets the zero scale and the offset
 * start that Move animates from; the end of the fly-in then starts the drift. A spray contact
 * replaces the current motion with the flight away, which ends by hiding the object.
 */
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

void ESmokeEngineComponent::Init(std::function<void()> onComplete, const engine::Sprite* sprite) {
    engine::SpriteRenderer* picture = _sr.Get();
    if (picture) {
        // The upper bound of Range is excluded, hence the + 1: {14, 18} becomes Range(14, 19) and
        // draws 14 to 18.
        picture->SetSortingOrder(engine::Random::Range(_layer[0], _layer[1] + 1));
        picture->SetSprite(sprite);
    }
    _onComplete = std::move(onComplete);
    if (picture) picture->SetColor(picture->GetColor().WithAlpha(0.8f));
    engine::Transform* t = _trans.Get();
    if (!t) return;
    t->SetLocalScale({0, 0, 0});
    float x = engine::Random::Range(-0.9f, 0.9f);
    float y = engine::Random::Range(-0.9f, 0.9f);
    t->SetLocalPosition({x, y, t->LocalPosition().z});
}

void ESmokeEngineComponent::Move(engine::Vec3 target) {
    _startPos = target;
    float d = engine::Random::Range(0.5f, 1.5f);
    float s = engine::Random::Range(0.7f, 1.0f);
    engine::Transform* t = _trans.Get();
    if (!t) return;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, *t, target, d).SetEase(engine::Ease::OutBack))
                    .Join(engine::Tween::Scale(*this, *t, s, d).SetEase(engine::Ease::OutBack))
                    .OnComplete([this] { IddleMove(); });
}

void ESmokeEngineComponent::IddleMove() {
    _sequence.Kill();
    // A puff used again keeps the flag from its last blow through the fly-in, so it reacts to
    // spray again only from here on.
    _isPlaying = false;
    static constexpr engine::Vec3 kDirections[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
    engine::Vec3 direction = kDirections[engine::Random::Range(0, 4)];
    engine::Transform* t = _trans.Get();
    if (!t) return;
    _sequence =
        engine::Sequence::Create(*this)
            .Append(
                engine::Tween::Move(*this, *t, t->Position() + direction * _amplitude, 5).SetEase(engine::Ease::Linear))
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void ESmokeEngineComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_isPlaying || !other || !other->GetGameObject().GetComponent<BubblePistolCollider>()) return;
    BlowAway(other->GetTransform().Position());
}

// A puff hit while it still flies in never drifts: the fly-in is killed with the rest.
void ESmokeEngineComponent::BlowAway(engine::Vec3 from) {
    // Set before anything else, so further spray contacts return early and the puff is reported
    // once.
    _isPlaying = true;
    engine::Transform* t = _trans.Get();
    if (!t) return;
    engine::Vec3 p = t->Position();
    engine::SpriteRenderer* picture = _sr.Get();
    if (picture) picture->SetSortingOrder(picture->SortingOrder() + 1);
    _sequence.Kill();
    // Called through a copy, so a callback that replaces _onComplete, as Init does, cannot destroy
    // the function while it runs.
    if (auto raise = _onComplete) raise();
    // The puff moves straight away from the spray: at x = 2 with the spray at x = 1 and _distance
    // 1.5, it ends at 2 + 1 * 1.5 = 3.5. Scale and fade take 0.95 s, so it has vanished before the
    // 1 s move ends and hides it.
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Move(*this, *t, p + (p - from) * _distance, 1));
    _sequence.Join(engine::Tween::Scale(*this, *t, 0.0f, 0.95f));
    if (picture) _sequence.Join(engine::Tween::Fade(*this, *picture, 0, 0.95f));
    _sequence.OnComplete([this] { GetGameObject().SetActive(false); });
}

void ESmokeEngineComponent::OnDisable() {
    engine::Transform* t = _trans.Get();
    // Before the first Move there is no home, and without this check the puff would be sent to the
    // marker position.
    if (t && _startPos != kNoHome) t->SetPosition(_startPos);
}

}  // namespace game
