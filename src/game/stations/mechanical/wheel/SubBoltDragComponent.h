#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/mechanical/wheel/BoltHoleType.h"

namespace game {

class EBoltHoleComponent;

// One coloured bolt on the bolt step's conveyor, which fits only a hole of its own colour on the new wheel. Held,
// it squashes, grows its lower part and follows the finger _xOffset to its right on the z = 0 plane. Released over
// its hole it jumps in, twists in with the "Twist" skeleton and settles under the hole: 2.8 s of sequence time
// eased in-sine, OnBeginToTweest at 0.3 s and OnComplete at its end. Released anywhere else it wobbles and flies
// back to where it was first picked up. Disabling its object resets it (Clear).
class SubBoltDragComponent : public BaseDraggableComponent {
public:
    // Sorting orders: x for the bolt's look, y for its lower part.
    struct Layers {
        int x = 0;
        int y = 0;
    };

    // Scene values
    BoltHoleType Type = BoltHoleType::Green;
    engine::WeakRef<engine::SpriteRenderer> _sr;
    engine::WeakRef<engine::SpriteRenderer> _downBolt;
    engine::WeakRef<engine::Collider2D> _collider;
    engine::WeakRef<LauncherSkeletonAnimation> _boltSpine;
    float _xOffset = 0;
    Layers _layerMin;
    Layers _layerMax;

    engine::Event<> OnComplete;
    engine::Event<> OnDragDown;
    // At every release, hit or miss.
    engine::Event<> OnDragUp;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;
    engine::Event<> OnError;
    engine::Event<> OnBeginToTweest;

    // From the press until a missed bolt is released or a placed bolt has settled.
    bool Drag = false;
    // Set at the release over its hole; Clear clears it.
    bool CompleteBolt = false;

    const engine::Sprite* BoltSprite() const;
    const engine::Sprite* DownSprite() const;
    void SetCollider(bool enable);
    void Error();
    void Complite();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Shown again, at rest, not placed, the start pose forgotten, under its row's origin, the twist hidden.
    void Clear() override;
    void OnDisable() override { Clear(); }

    bool OverHole() const { return _complite; }
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    EBoltHoleComponent* HoleOfMyColour(const engine::Collider2D* other) const;
    void SetLayers(Layers layers);
    void Twist();
    void Settle();

    engine::Vec3 _target;
    engine::Vec3 _startPos;
    engine::Vec3 _startSize{1, 1, 1};
    engine::Vec3 _endTarget;
    bool _complite = false;
    bool _first = false;
    engine::WeakRef<EBoltHoleComponent> _hole;
    engine::Sequence _sequence;
};

}  // namespace game
