#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/TutorHintAnimationInfo.h"

namespace game {

// The hand mover of an idle tutor: the repeating demonstration of one stage record. Each pass puts the hand on the
// record's start, waits, runs the hand and the ghosts along the record's path, calls back, rests and starts over
// until it is stopped. A part that is off, or has no record for the selected stage, ignores every call.
class SubTutorMoveComponent : public AbstractSubModuleComponent {
public:
    using Items = std::optional<std::vector<engine::WeakRef<engine::Transform>>>;

    // Scene values
    std::vector<TutorKit::TutorHintAnimationInfo> _animation;

    // Selects the stage record every other call works on.
    void SetIndex(int index);
    int Index() const { return _index; }

    // The demonstration of the selected record. The ghosts' rest positions are recorded, and each given item is put
    // on the ghost of its index (so a real tool given here stays where its ghost rests); without items every ghost
    // is put on the start. `drag` gets the start and then, on every frame of a pass, the hand's point. Each pass:
    // `onBegin`, `delay` seconds (0 on the repeats), the pass, `onComplete`, the record's pause. On the repeats the
    // items go back to the recorded rest positions. Any callback may be empty.
    void SetTutorMove(float delay, std::function<void()> onBegin, std::function<void()> onComplete, Items item,
                      std::function<void(engine::Vec3)> drag);
    // The same demonstration from `item`: the record's start is put on it, and only ghost `index` goes along.
    // `drag` gets the eased path parameter on every frame of a pass; nothing is recorded.
    void SetTutorRandomMove(float delay, engine::Transform* item, int index, std::function<void()> onBegin,
                            std::function<void()> onComplete, std::function<void(float)> drag);

    // The selected record's start or end point to a transform's position, or to a point, keeping the point's own y
    // unless `enableY`.
    void SetStart(const engine::Transform& pos);
    void SetStart(engine::Vec3 start, bool enableY);
    void SetStart(float x, float y, float z, bool enableY) { SetStart(engine::Vec3{x, y, z}, enableY); }
    void SetEndPosition(const engine::Transform& end);
    void SetEndPosition(engine::Vec3 end, bool enableY);
    void SetEndPosition(float x, float y, float z, bool enableY) { SetEndPosition(engine::Vec3{x, y, z}, enableY); }

    // Stops the demonstration and puts the ghosts back on the rest positions SetTutorMove recorded (those of the
    // selected record's ghosts it has, when the stage changed since). The hand stays where it is.
    void EndTutorMove();
    // Stops the demonstration; nothing is put back.
    void Clear() override;

    // A pass, its delay or its pause is under way.
    bool Running() const;

private:
    struct Move {
        std::function<void()> onBegin;
        std::function<void()> onComplete;
        Items item;
        std::function<void(engine::Vec3)> drag;
    };
    struct RandomMove {
        engine::WeakRef<engine::Transform> item;
        int index = 0;
        std::function<void()> onBegin;
        std::function<void()> onComplete;
        std::function<void(float)> drag;
    };

    // The selected record, or null while the part may not act.
    TutorKit::TutorHintAnimationInfo* Record();
    // Stops the running pass or pause; the selected record, or null while the part may not act.
    TutorKit::TutorHintAnimationInfo* Restart();
    void Begin(const Move& move, float delay, bool repeat);
    void PlaceItems(TutorKit::TutorHintAnimationInfo& record, const Move& move, bool repeat);
    void BeginRandom(const RandomMove& move, float delay);
    // After `delay` seconds, the pass of record `index`: each frame `frame` gets the eased parameter and the hand's
    // point, and the hand follows with ghost `ghost` (every ghost when none is named); at the end `passed`, the
    // record's pause and `again`.
    void Pass(float delay, int index, std::optional<int> ghost, std::function<void(float, engine::Vec3)> frame,
              std::function<void()> passed, std::function<void()> again);
    void Follow(int index, std::optional<int> ghost, float t, const std::function<void(float, engine::Vec3)>& frame);
    void Rest(int run, int index, const std::function<void()>& passed, std::function<void()> again);

    int _index = 0;
    // Counts the stops: a callback of a stopped demonstration finds it changed and starts nothing.
    int _run = 0;
    std::vector<engine::Vec3> _posItem;
    engine::RoutineHandle _coroutine;
    engine::Sequence _sequence;
};

}  // namespace game
