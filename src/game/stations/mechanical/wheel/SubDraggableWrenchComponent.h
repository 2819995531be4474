#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/mechanical/wheel/WrenchDraggableModel.h"

namespace game {

class AudioSystemProvider;

// The wrench on a bolt of the close-up window. The child turns it once counter-clockwise around the bolt, starting
// on its right: each accepted drag step turns the wrench and the bolt toward the finger (0.4 s), and once the turn
// is back within 10 degrees of its start the bolt is done: the wrench turns back, OnEnd comes at 0.3 s (the bolt
// flies) and OnComplete at 0.7 s. Drags count only while IsUsed is on. While the wrench waits, a circular arrow
// blinks and its head wobbles; a press, or the tutorial's OnTutor, stops both.
class SubDraggableWrenchComponent : public BaseDraggableComponent {
public:
    // Scene values
    WrenchDraggableModel _wrenchModel;
    // The wrench's home.
    engine::Vec3 StartPos;
    engine::WeakRef<engine::SpriteRenderer> _arrowSr;
    engine::WeakRef<engine::Transform> _key;
    engine::WeakRef<engine::Collider2D> _collider;

    // Multicast: the bolt is done; the bolt is about to fly.
    engine::Event<> OnComplete;
    engine::Event<> OnEnd;
    // Set by the wrench at each bolt's start; the tutorial calls them.
    engine::Callback<> OnTutor;
    engine::Callback<> OffTutor;
    // The pointer is down on the wrench; the tutorial reads it.
    bool Drag = false;

    // A new bolt: the hints start, the colliders come on, and the bolt's angles are taken.
    void StartSubComponent(engine::GameObject* targetObject);
    // The arrow blinks between 0.3 and 0.75 alpha (0.5 s each way, in-sine), endlessly.
    void ArrowFade();
    // The head wobbles after 1.5 s, and again.
    void RotatePulsar();
    void OffAnimation();
    void OnAnimation();
    void SetCollider(bool enable);
    // The turn test: one counter-clockwise turn that starts on the wrench's right, never going back (degrees,
    // counter-clockwise from +x, -180 to 180).
    bool CheckRotationAngler(float angle);
    bool CheckOffset(engine::Vec3 mousePosition) const;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // Once per bolt: the wrench and the bolt turn back, OnEnd at 0.3 s, OnComplete at 0.7 s. The argument is not
    // used.
    void CompletePosition(std::function<void()> onComplete) override;
    // Colliders off, the turn forgotten, the turn and the arrow stopped, the wrench home and unturned.
    void Clear() override;

    float Angle() const { return _angle; }
    bool IsComplete() const { return _isComplete; }
    float LastAngleOne() const { return lastAngleOne; }
    float LastAngleTwo() const { return lastAngleTwo; }

private:
    void SetArrowAlpha(float alpha);
    void Turn(float angle);

    bool _isComplete = false;
    engine::Sequence _sequence;
    engine::Sequence _arrowSequence;
    engine::Sequence _rotateSequence;
    float lastAngleOne = 0;
    float lastAngleTwo = 180;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    float _angle = 0;
    engine::Vec3 _rotateKey;
    engine::Vec3 _rotateBolt;
};

}  // namespace game
