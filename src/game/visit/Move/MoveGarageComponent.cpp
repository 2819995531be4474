/*
 * Adds a camera move, in a sequence of its own, to the car's drive.
 */
#include "game/visit/Move/MoveGarageComponent.h"

#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"

namespace game {

void MoveGarageComponent::Clear() {
    _cameraSequence.Kill();
    MoveAnimationComponent::Clear();
}

void MoveGarageComponent::MoveAnimation() {
    ShowContainer(true);
    if (engine::Camera* camera = engine::Camera::Main()) {
        // With a _movableSpeed of 3 the camera sets off after 1 s.
        _cameraSequence =
            engine::Sequence::Create(*this)
                .AppendInterval(_movableSpeed / 3)
                .Append(engine::Tween::Move(*this, camera->GetTransform(), _moveCameraPosition, _movableCameraSpeed)
                            .SetEase(engine::Ease::Linear));
    }
    // A drive of 3 s ends the step after 8 s; the camera's sequence is not waited for.
    _moveSequence = DriveSequence().AppendInterval(ArrivalWaitSeconds).OnComplete([this] { CompleteComponentLogic(); });
}

}  // namespace game
