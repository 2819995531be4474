#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Renderer.h"
#include "engine/Routine/Routine.h"
#include "engine/Skeleton/AnimationReference.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenHandle.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class AbstractModuleModel;

// One rust microbe on the car body. Started, it wears one of its five skins, plays its start animation and then
// idles, bobs up and down without end, and crawls sideways from rust stain to rust stain: each time towards the
// rusty stain nearest to a point 3 or more units to one side, never the one it reached last, waiting a moment when
// there is no other; it steps back 2 units when it leaves the body's outline. A touch of the working grinder, or
// Kill, makes it grow, take fright and burst; then the manager's callback runs and it goes.
class SubMicrobeComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // Crawling speed, world units per second.
    float _speed = 1;
    engine::WeakRef<engine::Renderer> _meshRenderer;
    // The burst, shown only by the grinder's touch; the systems among it whose drawing order is raised at the
    // burst.
    engine::WeakRef<engine::ParticleSystem> _onCollideToolParticle;
    std::vector<engine::WeakRef<engine::ParticleSystem>> _onCollideToolParticles;
    engine::WeakRef<LauncherSkeletonAnimation> _spineLauncher;
    engine::AnimationReference _startAnimationReference;
    engine::AnimationReference _idleAnimationReference;
    // One fright per skin, in the skins' order.
    std::array<engine::AnimationReference, 5> _scaredAnimationReferenceAssets;

    // Raised when the microbe starts to die.
    engine::Event<> OnKill;

    // Starts the microbe where it stands (see the class comment); `onKillAction` runs at the end of its death.
    void Initialize(AbstractModuleModel* model, engine::Collider2D* colliderToStayInside,
                    std::shared_ptr<RustPointList> rustPoints, std::function<void(SubMicrobeComponent&)> onKillAction);
    // Raises OnKill and starts a death; no guard: a second call squeaks again, and the first death to end
    // removes the microbe.
    void Kill();
    // Forgets the callback and empties the stain list it was handed.
    void Clear() override;

    bool Alive() const { return _alive; }
    int ScaredAnimationId() const { return _scaredAnimationId; }
    // The stain position it crawls to, or reached last.
    engine::Vec3 LastPoint() const { return _lastPoint; }
    bool Crawling() const { return _sequence.IsActive() || _adjustmentSequence.IsActive(); }

    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void Bob();
    void PutOnSkin();
    void Crawl();
    // The nearest rusty stain to `aim` other than the last one reached, or null. Valid within the current call.
    SubRustPointComponent* NearestStain(engine::Vec3 aim) const;
    void StepBack();
    engine::Routine Dying();

    int _scaredAnimationId = 0;
    engine::TweenHandle _delayedIdleAnimationPlay;
    std::shared_ptr<RustPointList> _rustPoints;
    engine::WeakRef<engine::Collider2D> _colliderToStayInside;
    engine::Sequence _sequence;
    engine::Sequence _adjustmentSequence;
    engine::Vec3 _moveDirection;
    engine::Vec3 _lastPoint;
    std::function<void(SubMicrobeComponent&)> _onKillAction;
    bool _alive = true;
    // A death has ended: a second one in flight ends without a second callback.
    bool _gone = false;
};

// Builds one inactive rust microbe under `parent` and gives it; the object is the microbe.
using MicrobeTemplate = std::function<SubMicrobeComponent&(engine::Engine&, engine::Transform& parent)>;

}  // namespace game
