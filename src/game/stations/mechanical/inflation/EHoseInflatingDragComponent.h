#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The pump's air hose that the child drags onto the flat wheel's valve. While enabled it is held at _startPos until
// MoveVisible brings it in to its rest point _endPos; from there it follows the finger. Dropped inside the valve's
// trigger it jumps onto the valve's docking point and stays (its collider off); dropped anywhere else it goes back
// to _endPos. It ends no step itself: the docking step and the tutorial listen to its events.
class EHoseInflatingDragComponent : public AbstractEntityComponent {
public:
    // Scene values
    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    engine::WeakRef<engine::Collider2D> _collider;
    // The picture that is squashed and pulsed.
    engine::WeakRef<engine::Transform> _hoseTrans;
    // Optional: the puff as the hose arrives and as it lands on the valve.
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Multicast, in the order added. OnDragUp ends the return after a wrong drop; OnEnd ends the landing jump;
    // OnComplete ends the landing (after its squash); OnError and OnCorrectPosition come at the drop.
    engine::Event<> OnDragDown;
    engine::Event<> OnDragUp;
    engine::Event<> OnEnd;
    engine::Event<> OnComplete;
    engine::Event<> OnError;
    engine::Event<> OnCorrectPosition;
    // Raised by the tutorial as its hint shows, and as it stops while the hose is not held.
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // The hose slides from _startPos to _endPos over `time` (in-sine), puffs and squashes; then its collider comes
    // on and `onComplete` is called (when given).
    void MoveVisible(float time, std::function<void()> onComplete);
    void SetCollider(bool enable);
    // The hold stopped, not over the valve, its move killed, the picture at scale 1.
    void Clear();
    // Stops the hold.
    void EnablePos();
    // Puts the hose at _startPos.
    void StartPos();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool Drag() const { return _drag; }
    // The picture; null when the scene set none. Valid within the current call.
    engine::Transform* Hose() const { return _hoseTrans.Get(); }
    bool OverValve() const { return _complite; }
    bool Held() const { return _posSequence.IsActive(); }

private:
    void Land();
    void GoBack();
    void PlayEffect() const;
    void Squash(engine::Sequence& sequence, engine::Vec3 size, float down, float up);

    bool _complite = false;
    engine::Vec3 _target;
    bool _drag = false;
    engine::Sequence _sequence;
    engine::Sequence _posSequence;
};

}  // namespace game
