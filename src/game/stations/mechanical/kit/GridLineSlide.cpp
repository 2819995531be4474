/*
 * Slides a row to its goal and leaves it there; Clear brings it back to rest for the next run.
 * Without that, a second MoveGridLine would cover no distance but still take _moveSpeed seconds
 * before its callback.
 */
#include "game/stations/mechanical/kit/GridLineSlide.h"

#include "engine/Tween/Tween.h"

namespace game {

void GridLineSlide::MoveGridLine(std::function<void()> onComplete) {
    engine::Transform* row = _lineContent.Get();
    if (!row) return;
    if (!IsUsed) {
        row->SetLocalPosition(_movePosition);
        if (onComplete) onComplete();
        return;
    }
    myAnimate.Kill();
    myAnimate = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalMove(*this, *row, _movePosition, _moveSpeed))
                    .OnComplete([onComplete = std::move(onComplete)] {
                        if (onComplete) onComplete();
                    });
}

void GridLineSlide::Clear() {
    myAnimate.Kill();
    myAnimate = {};
    if (engine::Transform* row = _lineContent.Get()) row->SetLocalPosition(_startPosition);
}

}  // namespace game
