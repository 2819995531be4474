#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Tween/Sequence.h"
#include "game/stations/tools/SubBrushDraggableComponent.h"

namespace game {

// The brush handle. A press where the brush rests starts scrubbing there (the brush does not jump to the finger);
// while held the brush follows the finger along x only; the release flies it back to StartPos, after which its
// collider is on again and OnComplete is raised. A press that began over a UI element is ignored until its
// release. Input acts only while IsDraggable is set; a drag on a locked brush stops its follow and its flight back
// and clears Drag. Every event is raised with no handler, once or many times, without harm.
class SubBrushDragComponent : public SubBrushDraggableComponent {
public:
    // Scene values
    engine::WeakRef<engine::Collider2D> _col;
    float _timeRestartPosition = 0.3f;
    // World; SubBrushComponent sets it on arrival.
    engine::Vec3 StartPos;
    bool IsDraggable = false;

    // The flight back has ended.
    engine::Event<> OnComplete;
    engine::Event<> OnDragDown;
    engine::Event<> OnDragUp;
    // Raised by the idle tutorial.
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // From an accepted press until its release.
    bool Drag() const { return _drag; }

    // Parks the brush at local (17, 0, 1), collider off.
    void Clear() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // 2 units or more away from StartPos.
    bool GetItemPosition() override;
    // Raises OnComplete.
    void CompletePosition(std::function<void()> onComplete) override;
    // The flight back to StartPos.
    void ErrorPosition(std::function<void()> onComplete) override;
    void SetCollider(bool enable);

    void Awake() override;
    void OnEnable() override;

private:
    // The flight back.
    engine::Sequence _sequence;
    bool _uiCheck = false;
    bool _drag = false;
};

}  // namespace game
