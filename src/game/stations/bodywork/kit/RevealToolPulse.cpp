/*
 * Builds two independent looping sequences on the tool, one for scale and one for height, and
 * kills them together. Initialize has to run before StartAnimation can do anything, because it
 * supplies both the tool and its place.
 */
#include "game/stations/bodywork/kit/RevealToolPulse.h"

#include "engine/Tween/Tween.h"
#include "game/stations/tools/ToolPulse.h"

namespace game {

namespace {

constexpr float kPulseRest = 1.5f;

}  // namespace

void RevealToolPulse::Initialize(engine::Transform& toolAppearPosition) {
    _toolAppearPosition = &toolAppearPosition;
    _tool = FindTool();
    if (RevealToolPart* tool = _tool.Get()) tool->OnDragStart.Add(this, &RevealToolPulse::StopAnimations);
    StartAnimation();
}

void RevealToolPulse::StartAnimation() {
    RevealToolPart* tool = _tool.Get();
    engine::Transform* place = _toolAppearPosition.Get();
    if (!tool || !place) return;
    engine::Transform& moved = tool->GetTransform();
    // A quarter of the default 0.8 s gives 0.2 s for each scale step.
    _sizeSequence = ToolPulse(*this, moved, _size, 0.25f * _sizeAnimationDuration, 0, kPulseRest, 0)
                        .SetEase(engine::Ease::InOutSine);
    // The height comes from the place, not from the tool, so a restart in mid-bob does not drift
    // upwards. With a place at y = 1 the tool moves to 1.25 and back, 1 s each way by default.
    float startY = place->Position().y;
    float leg = 0.5f * _moveAnimationDuration;
    // The kill callback may run after the tool is gone, so it holds a weak reference and checks
    // it.
    engine::WeakRef<engine::Transform> target = &moved;
    _moveSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::MoveY(*this, moved, startY + _moveOffset, leg))
                        .Append(engine::Tween::MoveY(*this, moved, startY, leg))
                        .SetEase(engine::Ease::InSine)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .OnKill([this, target, startY] {
                            if (engine::Transform* t = target.Get()) engine::Tween::MoveY(*this, *t, startY, 0);
                        });
}

void RevealToolPulse::StopAnimations() {
    _sizeSequence.Kill();
    _moveSequence.Kill();
}

void RevealToolPulse::Clear() {
    StopAnimations();
    if (RevealToolPart* tool = _tool.Get()) tool->OnDragStart.Clear();
}

}  // namespace game
