#pragma once

#include <memory>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"
#include "game/stations/bodywork/derust/SubMicrobeComponent.h"

namespace game {

class AudioSystemProvider;

// The rust microbes of a run. CreateMicrobes puts _startMicrobesCount of them, asleep, on distinct stains of the
// derust layer's list; StartMicrobesMove gives the body an outline collider and wakes them. While replacements are
// on, a microbe that has died is replaced on a random rusty stain as long as more than the quota are not left;
// each replacement lowers the quota, never below 1, so the population settles at two (one when one was asked
// for). Every death squeaks. StopNewMicrobesInstantiation turns replacements off and kills every microbe.
class DerustMicrobeComponent : public AbstractModuleComponent {
public:
    // Scene values
    MicrobeTemplate microbePrefab;
    int _startMicrobesCount = 2;

    // Stores the module and takes the car's stain positions and the audio system.
    void Initialize(AbstractModuleModel* module) override;
    // Then ends the step. More microbes than stains throws std::runtime_error and leaves the step running.
    void CreateMicrobes();
    // Then ends the step.
    void StartMicrobesMove();
    // Then ends the step, before any death has played.
    void StopNewMicrobesInstantiation();
    void DestroyCollider();
    // Empties the stain list it shares with the layer and forgets its microbes (they stay on the car) and removes
    // the body's outline collider.
    void Clear() override;

    // The microbes alive or dying. Valid until the next death ends or Clear.
    const std::vector<engine::WeakRef<SubMicrobeComponent>>& Microbes() const { return _microbes; }
    int Quota() const { return _currentMicrobeCount; }
    engine::PolygonCollider2D* BodyCollider() const { return _collider.Get(); }

private:
    engine::Transform& BodyObject() const;
    SubMicrobeComponent& Place(SubRustPointComponent& stain);
    void Wake(SubMicrobeComponent& microbe);
    void OnMicrobeKilled(SubMicrobeComponent& microbe);
    void Squeak();
    void EndStep();

    engine::WeakRef<ERustPointCalculatorComponent> _rustPointCalculatorComponent;
    std::vector<engine::WeakRef<SubMicrobeComponent>> _microbes;
    std::shared_ptr<RustPointList> _rustPoints;
    engine::WeakRef<engine::PolygonCollider2D> _collider;
    bool _instantateNewMicrobes = false;
    int _currentMicrobeCount = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    std::vector<AudioKey> _audioKeysDead;
};

}  // namespace game
