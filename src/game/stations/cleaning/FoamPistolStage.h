#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/PistolStage.h"
#include "game/stations/tools/SubBubblePistolComponent.h"

namespace game {

// A foam stage of a wash: the foam pistol rides in along its hose and the child foams the station's points on the
// car; when enough of them are foamed every point takes the finished foam look and the pistol rides back, and its
// return ends the step. A station's foam stage gives its points, its first-time line and what it does besides
// (microbes, dirt).
class FoamPistolStage : public PistolStage<EFoamPointComponent, SubBubblePistolComponent> {
public:
    // Scene values
    std::vector<const engine::Sprite*> _bubbleSprite;
    // The smallest and largest scale of a foam point.
    engine::Vec2 _bubleScale{0, 0};

    // The start: hose, pistol (its arrival speaks the first-time line), pulse, the points laid out clear at random
    // sizes and pictures, the microbes, the spray particles, then the stage's extras.
    void SetBubblePistolItem();

    // The stage's microbes come out, and stop; nothing for a stage without microbes.
    virtual void MicrobeSpawn() {}
    virtual void MicrobeStop() {}

    float Hits() const { return _complete; }
    float Goal() const { return _completeEnd; }

protected:
    // How the finish looks: every point fades to opaque foam and the goal callback comes first (Full), or only
    // the points' alpha comes up and the goal callback comes last, after the pulse has ended (OpacityThenGoal).
    enum class Finish { Full, OpacityThenGoal };

    explicit FoamPistolStage(Finish finish = Finish::Full) : _finish(finish) {}

    // The car's points the stage foams.
    virtual const ECreatStagePointComponent::PointList& Points() const = 0;
    // The first-time line, when the pistol has arrived.
    virtual void Arrived() = 0;
    // After the spray particles are hooked.
    virtual void AfterStart() {}

private:
    void CompleteLogic();
    void EndBubble();

    Finish _finish;
    float _complete = 0;
};

}  // namespace game
