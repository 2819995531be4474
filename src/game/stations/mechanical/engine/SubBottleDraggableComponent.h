#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/mechanical/engine/Bottle.h"

namespace game {

class EEngineColliderComponent;

// One bottle of the fluids task. Dragged onto the filler of its own fluid and let go, it pours: a jump onto the
// filler's mouth, a tilt, the filler's level rising over 2 s, a rest, then up out of view (5.65 s eased out-expo as
// a whole: it lands after about 0.28 s, starts pouring after about 0.45 s, reports OnComplete after about 2.54 s
// and hides itself at the end). Let go anywhere else, it wobbles home (1.7 s, out-expo). Its outline shows while
// it is over no filler and it has not poured. The events are multicast: the task and its pulse hint both listen.
class SubBottleDraggableComponent : public BaseDraggableComponent {
public:
    static constexpr int kDefaultLayer = 11;
    // Marks a home not recorded yet.
    static constexpr engine::Vec3 kUnsetPosition{500, 500, 500};

    // Scene values
    Bottle Type = Bottle::WashBottle;
    // Renderer i draws at _layer + i (+4 while held, +2 while pouring).
    std::vector<engine::WeakRef<engine::SpriteRenderer>> _sr;
    engine::WeakRef<engine::BoxCollider2D> _boxCollider;
    engine::WeakRef<engine::GameObject> _outline;
    // The tilt for pouring.
    engine::Vec3 _rotate;
    engine::WeakRef<engine::ParticleSystem> _effect;
    // How far right of the finger the held bottle sits.
    float _xOffset = 0;
    int _layer = kDefaultLayer;

    // The pour particles play only while this is on; nothing in the game switches it.
    bool isUsed() const { return _isUsedEffect; }
    void isUsed(bool value) { _isUsedEffect = value; }

    // The pour is over (raised just before the bottle flies off).
    engine::Event<> OnComplete;
    // The fill level changed: (level, fluid).
    engine::Event<float, Bottle> OnFilling;
    // Grabbed; let go (at once after a wrong drop, when the tilt has ended after a good one); the idle tutorial's
    // hint starts and ends; a wrong drop; a good drop.
    engine::Event<> OnDrag;
    engine::Event<> OffDrag;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;
    engine::Event<> OnError;
    engine::Event<> OnCorrect;
    // Set by the bottle when it enters its own filler: that filler's cap off, and on again.
    std::function<void()> OnCup;
    std::function<void()> OffCup;

    // Dropped on its filler.
    bool CompliteBottle = false;
    // True from the press; a wrong drop clears it, a pour keeps it (a poured bottle counts as held from then on).
    bool Drag = false;

    float Filling() const { return _filling; }
    // Stores the level and raises OnFilling.
    void Filling(float value);
    int IsTriggerEngine() const { return _isTriggerEngine; }
    // Stores the count of fillers the bottle is over; any shows the outline off, none shows it (unless poured).
    void IsTriggerEngine(int value);

    // Records the bottle's home (its local position), once: the task does it before its first layout.
    void RecordHome();
    engine::Vec3 StartLocalPosition() const { return _startLocalPosition; }
    // Armed on the row: its place taken, its collider on.
    void Init();
    void SetCollider(bool enable);

    void Awake() override { RecordHome(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Not poured, empty, the sequences killed, back home and shown (so a later run finds it on the row) unless its
    // home was never recorded.
    void Clear() override;

    bool OverOwnFiller() const { return _complite; }
    bool Poured() const { return _end; }
    engine::Vec3 StartPos() const { return _startPos; }
    // The press, pour or wobble under way; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    void SetOrder(int offset);
    void ShowOutline(bool show);
    void Pour();
    void WobbleHome();
    void StartFilling();
    void EndPour();
    static EEngineColliderComponent* FillerOf(const engine::Collider2D* other);

    bool _isUsedEffect = false;
    engine::Vec3 _startPos;
    engine::Vec3 _target;
    engine::Vec3 _startLocalPosition = kUnsetPosition;
    bool _complite = false;
    bool _end = false;
    engine::Sequence _sequence;
    engine::TweenHandle _fillTween;
    float _filling = 0;
    int _isTriggerEngine = 0;
};

}  // namespace game
