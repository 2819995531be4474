#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/mechanical/wheel/JackDarggableModel.h"

namespace game {

// The jack's lifting parts: the top plate, the stretching tube and lines, and the jack body. In the jack step it
// makes the first rise to the car and one rise per pump (the car's root to c, 2c, 4c, ... with c = _offsetUpEntity,
// the plate up by j, 1.4 j, 1.96 j, ... with j = _offsetUpJack). In a later step's jack copy it takes the jack
// step's pose (SetJack) and, in the finale, lowers car and jack (EndJack).
//
// The authored offsets and plate position are taken once, when the part is first used or awoken, and Clear puts
// them back; the first rise takes them again, from the values a cleared part has restored.
class SubJackUpComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    JackDarggableModel _jackModel;
    engine::WeakRef<engine::Transform> _jackTrans;
    engine::WeakRef<engine::Transform> _tubeTrans;
    engine::WeakRef<engine::Transform> _jackLines;
    float _offsetUpJack = 0;
    float _offsetUpEntity = 0;
    // The plate's resting local height, above which each pump also stretches the lines.
    float _y = 0;
    // The plate's local position at rest, and the lowering time (a jack copy).
    engine::Vec3 _startPosTop;
    float _timeDown = 0;
    // Not used.
    bool Click = false;

    void Awake() override;
    // The first rise (0.5 s, in use): the plate to the car's TargetUpJack height, the body to its TargetJackFrame
    // height, tube and lines stretched to reach; then onComplete, at once when off.
    void StartSubComponent(std::function<void()> onComplete);
    // One pump's rise (0.3 s): plate and body up by the current plate offset, the car's root and its station
    // picture up to the next height, tube and lines stretched.
    void UpJack();
    // The plate's local position.
    engine::Vec3 JackPos() const;
    // The lines' local scale.
    engine::Vec3 TubeScale() const;
    // In use: a jack copy takes a pose (the plate's local position and the lines' scale).
    void SetJack(engine::Vec3 posJack, engine::Vec3 scale);
    // In use: the car's root down to y 0 with the plate and lines over _timeDown, then the plate settles at _y and
    // the lines at 0.9 (0.5 s, or at once when the plate was not raised above its rest); then onComplete. Off:
    // nothing, no callback.
    void EndJack(std::function<void()> onComplete);
    // The rise stops, the authored offsets and plate position come back, the drag collider goes off.
    void Clear() override;

    float OffsetUpJack() const { return _offsetUpJack; }
    float OffsetUpEntity() const { return _offsetUpEntity; }

private:
    void CaptureAuthored();
    engine::Transform* Plate() const;
    engine::Transform* CarRoot() const;

    float _startOffsetJack = 0;
    float _startOffsetEntity = 0;
    engine::Vec3 _posUpJack;
    engine::Vec3 _startTopJackPos;
    float _offsetCar = 0;
    bool _captured = false;
    engine::Sequence _upSequence;
};

}  // namespace game
