#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/WaterPistolStage.h"

namespace game {

// The windshield wash's water stage: the water pistol flies in, the windshield dirt is tinted, and the child
// rinses the windshield points and kills the windshield microbes with the jet. A death may bring a replacement;
// the goal, tested at each death and each first rinse of a point, is no microbe alive and at least
// _persentComplite of the points rinsed. Then every point and the dirt fade clean, the pistol leaves, points and
// dirt are cleared, and the wiper finale's end ends the step. Without a foam stage played before, the stage first
// lays the dirt and full foam on every point. Parts: SubPistolDragComponent, SubWaterPistolComponent,
// SubWaterLineComponent, SubWaterEffectComponent, SubWaterPistolPulsarComponent, SubWindMicrobeLogicComponent,
// SubWindDirtSpawnComponent, SubWiperFinalComponent.
class WaterWindPistolItemComponent : public WaterPistolStage {
public:
    // The scale range of the foam a standalone water stage lays.
    static constexpr engine::Vec2 kStandaloneScale{1, 1.35f};

    // Scene values
    // The foam a point shows when the foam stage did not run.
    std::vector<const engine::Sprite*> _bubbleSprite;
    // The share of the windshield points to rinse; the scene sets it.
    float _persentComplite = 0;

    // Also lets the dirt part clear the windshield dirt of this run, even when this stage never laid it.
    void Initialize(AbstractModuleModel* module) override;
    void SetWaterPistolItem();
    void SetDirt();
    void SpawnMicrobe();
    void FadeDirt();

    // Windshield microbes alive, and points rinsed in this run.
    int LiveMicrobes() const { return _complete; }
    int RinsedPoints() const { return _pointComplete; }

private:
    void Arrived();
    void CompleteLogic();
    void EndMicrobe();
    void EndPoint();
    void TestGoal();
    void EndPistol();
    void Gone();

    int _complete = 0;
    int _pointComplete = 0;
};

}  // namespace game
