#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The puzzle shelf sliding in: the shelf's skeleton plays "animation" looped while its content moves in world
// space to _movePosition, and holds still at the end. Off: the content stands at _movePosition at once.
class SubMoveDraggableGridLine : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<LauncherSkeletonAnimation> _lineSpineLauncher;
    engine::WeakRef<engine::Transform> _lineContent;
    // World positions: where the content rests between runs, and where it slides to.
    engine::Vec3 _startPosition;
    engine::Vec3 _movePosition;
    // Seconds of the slide.
    float _moveSpeed = 1;

    // On: a slide under way is killed (its callback never runs) and a new one starts; onComplete (when given)
    // comes at its end, after the skeleton is held. Off: onComplete runs inside the call.
    virtual void MoveGridLine(std::function<void()> onComplete);
    // A slide under way is killed and the content goes back to _startPosition.
    void Clear() override;

    const engine::Sequence& RunningSequence() const { return myAnimate; }

private:
    void PlayShelf(bool loop, float timeScale);

    engine::Sequence myAnimate;
};

}  // namespace game
