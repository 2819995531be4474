/*
 * Runs a looping demonstration: a hand and its ghosts travel from a start point along a path,
 * rest, and go again. SetTutorMove and SetTutorRandomMove stop what was running, place the parts
 * and hand over to Pass, whose sequence waits out the delay and then starts a routine that drives
 * Follow and finishes in Rest. Rest pauses and runs the closure that begins the next pass, so the
 * loop lives in callbacks. `_run` ties them together: a stop raises it, and late callbacks compare
 * it with the value they captured. SetIndex picks the record for later calls; until then it is
 * record 0.
 */
#include "game/stations/tools/SubTutorMoveComponent.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/Quat.h"
#include "engine/Routine/RoutineRunner.h"
#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"

namespace game {

using TutorKit::TutorHintAnimationInfo;

namespace {

// A missing transform reads as the origin, so a record without a start places its hand at (0, 0,
// 0).
engine::Vec3 PositionOf(const engine::WeakRef<engine::Transform>& ref) {
    engine::Transform* t = ref.Get();
    return t ? t->Position() : engine::Vec3{};
}

void MoveTo(const engine::WeakRef<engine::Transform>& ref, engine::Vec3 to) {
    if (engine::Transform* t = ref.Get()) t->SetPosition(to);
}

// With `enableY` false only x and z are taken: a point at height 2 sent to (5, 7, 0) lands on (5,
// 2, 0).
void PlacePoint(const engine::WeakRef<engine::Transform>& point, engine::Vec3 to, bool enableY) {
    engine::Transform* t = point.Get();
    if (!t) return;
    if (!enableY) to.y = t->Position().y;
    t->SetPosition(to);
}

}  // namespace

// A pass under way keeps the index it was started with; the next repeat reads the new one. If that
// index has no record, Restart returns null there and the loop ends.
void SubTutorMoveComponent::SetIndex(int index) {
    _index = index;
}

// The delay runs in the sequence, the pass and its pause in the routine, so both have to be asked.
bool SubTutorMoveComponent::Running() const {
    return GetEngine().Routines().IsRunning(_coroutine) || _sequence.IsActive();
}

// The pointer leads into `_animation` and must not be kept across a change of that vector. With
// three records the indexes 0 to 2 are accepted, while -1 and 3 give null.
TutorHintAnimationInfo* SubTutorMoveComponent::Record() {
    if (!IsUsed || _index < 0 || _index >= static_cast<int>(_animation.size())) return nullptr;
    return &_animation[_index];
}

// The record is looked up first, so a refused call leaves the counter, the sequence and the
// routine untouched.
TutorHintAnimationInfo* SubTutorMoveComponent::Restart() {
    TutorHintAnimationInfo* record = Record();
    if (!record) return nullptr;
    ++_run;
    _sequence.Kill();
    StopRoutine(_coroutine);
    return record;
}

void SubTutorMoveComponent::SetTutorMove(float delay, std::function<void()> onBegin, std::function<void()> onComplete,
                                         Items item, std::function<void(engine::Vec3)> drag) {
    if (!Restart()) return;
    // PlaceItems appends to this list and matches it by index, so positions left from an earlier
    // showing would be taken for the new ones.
    _posItem.clear();
    Begin(Move{std::move(onBegin), std::move(onComplete), std::move(item), std::move(drag)}, delay, false);
}

// Needs a valid record, as Record() is dereferenced unchecked; callers get here only after Restart
// has returned one.
void SubTutorMoveComponent::Begin(const Move& move, float delay, bool repeat) {
    TutorHintAnimationInfo& record = *Record();
    engine::Vec3 start = PositionOf(record.StartTransform);
    MoveTo(record.HintTrans, start);
    PlaceItems(record, move, repeat);
    if (move.drag) move.drag(start);
    if (move.onBegin) move.onBegin();
    auto frame = [drag = move.drag](float, engine::Vec3 p) {
        if (drag) drag(p);
    };
    // The closure holds its own copy of `move`, because it runs long after this call has returned.
    // A repeat has no delay and passes true, so the rest positions are not recorded again.
    Pass(delay, _index, std::nullopt, frame, move.onComplete, [this, move] {
        if (Restart()) Begin(move, 0, true);
    });
}

// The rest positions are taken once per showing, before the first pass has moved the ghosts: every repeat puts the
// given items back there, so a real tool handed in is never left on the path's end.
void SubTutorMoveComponent::PlaceItems(TutorHintAnimationInfo& record, const Move& move, bool repeat) {
    if (!move.item) {
        for (const auto& ghost : record.ItemTrans) MoveTo(ghost, PositionOf(record.StartTransform));
        return;
    }
    if (!repeat) {
        // A ghost that is gone still adds an entry (the origin), which keeps position k paired
        // with ghost k.
        for (const auto& ghost : record.ItemTrans) _posItem.push_back(PositionOf(ghost));
    }
    const auto& items = *move.item;
    // The shorter list sets the limit: with three items and two recorded positions, the third item
    // stays where it is.
    for (size_t k = 0; k < items.size() && k < _posItem.size(); ++k) MoveTo(items[k], _posItem[k]);
}

void SubTutorMoveComponent::SetTutorRandomMove(float delay, engine::Transform* item, int index,
                                               std::function<void()> onBegin, std::function<void()> onComplete,
                                               std::function<void(float)> drag) {
    if (!Restart()) return;
    // Emptied so that EndTutorMove does not put ghosts back on positions from an earlier
    // SetTutorMove.
    _posItem.clear();
    BeginRandom(RandomMove{item, index, std::move(onBegin), std::move(onComplete), std::move(drag)}, delay);
}

void SubTutorMoveComponent::BeginRandom(const RandomMove& move, float delay) {
    TutorHintAnimationInfo& record = *Record();
    // Read again on every pass, so the start follows an item that has moved in between. Once the
    // item is gone, the start stays where it was last put.
    if (engine::Transform* item = move.item.Get()) MoveTo(record.StartTransform, item->Position());
    engine::Vec3 start = PositionOf(record.StartTransform);
    MoveTo(record.HintTrans, start);
    if (move.index >= 0 && move.index < static_cast<int>(record.ItemTrans.size()))
        MoveTo(record.ItemTrans[move.index], start);
    if (move.onBegin) move.onBegin();
    auto frame = [drag = move.drag](float e, engine::Vec3) {
        if (drag) drag(e);
    };
    Pass(delay, _index, move.index, frame, move.onComplete, [this, move] {
        if (Restart()) BeginRandom(move, 0);
    });
}

void SubTutorMoveComponent::Pass(float delay, int index, std::optional<int> ghost,
                                 std::function<void(float, engine::Vec3)> frame, std::function<void()> passed,
                                 std::function<void()> again) {
    // Captured now because the callback fires after the delay: a pass set up in run 4 finds 5
    // after a stop and starts nothing.
    int run = _run;
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this).AppendInterval(delay).AppendCallback(
        [this, run, index, ghost, frame = std::move(frame), passed = std::move(passed), again = std::move(again)] {
            // The size is checked again as the list may have become shorter during the delay.
            if (run != _run || index >= static_cast<int>(_animation.size())) return;
            auto follow = [this, index, ghost, frame](float t) { Follow(index, ghost, t, frame); };
            auto end = [this, run, index, passed, again] { Rest(run, index, passed, again); };
            _coroutine = StartRoutine(CorCol::LerpValue01(_animation[index].Duration, follow, end));
        });
}

void SubTutorMoveComponent::Follow(int index, std::optional<int> ghost, float t,
                                   const std::function<void(float, engine::Vec3)>& frame) {
    const TutorHintAnimationInfo& record = _animation[index];
    float e = record.AnimCurve.Evaluate(t);
    const engine::SplinePath* path = record.PathSpline.Get();
    // Without a path the point is the start on every frame: the hand stays there, while its
    // rotation and scale still change.
    engine::Vec3 p = path ? path->Sample(e) : PositionOf(record.StartTransform);
    if (frame) frame(e, p);
    // The curve may overshoot. At 1.1 the path is sampled with 1.1, but rotation and scale stop at
    // the end point's values.
    float blend = std::clamp(e, 0.0f, 1.0f);
    if (engine::Transform* hand = record.HintTrans.Get()) {
        hand->SetPosition(p);
        const engine::Transform* from = record.StartTransform.Get();
        const engine::Transform* to = record.EndTransform.Get();
        if (from && to) {
            hand->SetLocalRotation(engine::Quat::Nlerp(from->LocalRotation(), to->LocalRotation(), blend));
            hand->SetLocalScale(engine::Lerp(from->LocalScale(), to->LocalScale(), blend));
        }
    }
    // No ghost named means all of them; a named index out of range, such as -1, moves none.
    if (!ghost) {
        for (const auto& g : record.ItemTrans) MoveTo(g, p);
    } else if (*ghost >= 0 && *ghost < static_cast<int>(record.ItemTrans.size())) {
        MoveTo(record.ItemTrans[*ghost], p);
    }
}

void SubTutorMoveComponent::Rest(int run, int index, const std::function<void()>& passed, std::function<void()> again) {
    if (passed) passed();
    // `passed` may itself stop or restart the demonstration. Starting the pause then would
    // overwrite the routine handle of the newer run.
    if (run != _run) return;
    _coroutine = StartRoutine(CorCol::DelayAction(_animation[index].TimeAfterShowing, std::move(again)));
}

// Only the position changes; the start's own rotation and scale, from which Follow blends the
// hand, are kept.
void SubTutorMoveComponent::SetStart(const engine::Transform& pos) {
    if (TutorHintAnimationInfo* record = Record()) MoveTo(record->StartTransform, pos.Position());
}

void SubTutorMoveComponent::SetStart(engine::Vec3 start, bool enableY) {
    if (TutorHintAnimationInfo* record = Record()) PlacePoint(record->StartTransform, start, enableY);
}

void SubTutorMoveComponent::SetEndPosition(const engine::Transform& end) {
    if (TutorHintAnimationInfo* record = Record()) MoveTo(record->EndTransform, end.Position());
}

void SubTutorMoveComponent::SetEndPosition(engine::Vec3 end, bool enableY) {
    if (TutorHintAnimationInfo* record = Record()) PlacePoint(record->EndTransform, end, enableY);
}

void SubTutorMoveComponent::EndTutorMove() {
    _sequence.Kill();
    TutorHintAnimationInfo* record = Record();
    if (!record) return;
    ++_run;
    StopRoutine(_coroutine);
    // Position k goes back to ghost k as far as both lists reach. After a showing without items,
    // or a random move, the list is empty and nothing moves.
    for (size_t k = 0; k < _posItem.size() && k < record->ItemTrans.size(); ++k)
        MoveTo(record->ItemTrans[k], _posItem[k]);
}

// Checks only whether the part is on, not the record, so it also stops a demonstration whose
// selected index has since become invalid.
void SubTutorMoveComponent::Clear() {
    if (!IsUsed) return;
    ++_run;
    _sequence.Kill();
    StopRoutine(_coroutine);
}

}  // namespace game
