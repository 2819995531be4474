#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/mechanical/wheel/JackDarggableModel.h"

namespace game {

class AudioSystemProvider;

// The jack's drag handle. The child drags it to the left: the handle and the second object follow the finger 2.5
// units to its left, each over _dragSpeed (in-circ), and the jack is in place once the handle passes the
// silhouette's x leftwards or comes within 0.94 of the car's jack point, whichever is first; it then docks under
// the car in 0.7 s and raises OnComplete. Released before that, it goes home in 0.5 s. The drag works only while
// IsUsed is on; presses and releases always show and hide the hints.
class SubDraggableJackComponent : public BaseDraggableComponent {
public:
    // Scene values
    JackDarggableModel _jackModel;
    engine::WeakRef<engine::SpriteRenderer> _arrow;
    float _dragSpeed = 0.09f;
    engine::WeakRef<engine::Transform> _jackMovable;

    // Multicast, in the order added.
    engine::Event<> OnDragDown;
    engine::Event<> OnComplete;
    engine::Event<> OnDrag;
    engine::Event<> OnDragUp;
    engine::Event<> OnDragComplete;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // Takes the homes of the handle and of the second object, switches the drag collider on, and puts the
    // silhouette at the car's EndPosJackFrame.
    void StartSubComponent();
    // The drag collider stays off until StartSubComponent.
    void OnEnable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // Docks the jack under the car; the argument is not used.
    void CompletePosition(std::function<void()> onComplete) override;
    // Sends the jack home; the argument is not used.
    void ErrorPosition(std::function<void()> onComplete) override;
    // Not in place; the car's wheel-station view goes back under the car at local 0 once a start has linked it.
    void Clear() override;

    bool IsComplete() const { return _isComplete; }

protected:
    void SetDragSize() override {}

private:
    void Blink();
    void PulseArrow();
    bool Arrived() const;
    void PlayRolling();

    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::Vec3 _startPos;
    engine::Vec3 _startPosSecond;
    engine::WeakRef<engine::Transform> _target;
    engine::WeakRef<engine::Transform> _frame;
    engine::WeakRef<engine::Transform> _entity;
    bool _isComplete = false;
    float _lastPosX = 0;
    engine::Sequence _myFadeAnimation;
    engine::Sequence _arrowSequence;
};

}  // namespace game
