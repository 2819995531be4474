/*
 * Slides the shelf's content into view and tells the caller when it has arrived, so that touches
 * can be enabled then. A run starts from wherever the content stands; Clear is what puts it back
 * for the next one.
 */
#include "game/stations/bodywork/puzzle/SubMoveDraggableGridLine.h"

#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr const char* kShelfAnimation = "animation";

}  // namespace

void SubMoveDraggableGridLine::MoveGridLine(std::function<void()> onComplete) {
    engine::Transform* content = _lineContent.Get();
    // Without content the call ends here and onComplete never runs.
    if (!content) return;
    if (!IsUsed) {
        content->SetPosition(_movePosition);
        if (onComplete) onComplete();
        return;
    }
    PlayShelf(true, 1);
    myAnimate.Kill();
    myAnimate = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, *content, _movePosition, _moveSpeed))
                    .OnComplete([this, onComplete = std::move(onComplete)] {
                        // A time scale of 0 freezes the skeleton before the caller is told.
                        PlayShelf(false, 0);
                        if (onComplete) onComplete();
                    });
}

void SubMoveDraggableGridLine::Clear() {
    myAnimate.Kill();
    // Drops the killed sequence, so RunningSequence no longer refers to it.
    myAnimate = {};
    if (engine::Transform* content = _lineContent.Get()) content->SetPosition(_startPosition);
}

void SubMoveDraggableGridLine::PlayShelf(bool loop, float timeScale) {
    if (LauncherSkeletonAnimation* shelf = _lineSpineLauncher.Get())
        shelf->PlayAnimations(kShelfAnimation, loop, timeScale);
}

}  // namespace game
