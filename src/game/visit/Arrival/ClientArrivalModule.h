#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

class AudioSystemProvider;
class ClientArrivalMoveComponent;

// The first stage of every visit, in two steps: the car drives in, then the background scrolls and the client
// and the cat talk. The stage clears itself when it hands over, so nothing of it can end a step later.
class ClientArrivalModule : public AbstractModuleModel {
public:
    // Where the car stops after driving in.
    static constexpr engine::Vec3 StopPosition{2.6f, 0, 0};

    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // Clears the stage, then moves the visit on.
    void NextModule() override;
    void Complete() override {}
    // Stops the car-engine sounds and clears the steps and components. IsInitialize stays as it is, so the clear
    // at the end of the visit runs a second time and finds nothing left to stop or unhook.
    void ClearModule() override;

private:
    ClientArrivalMoveComponent& Move() const;

    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::WeakRef<ClientArrivalMoveComponent> _clientArrivalMoveComponent;
};

}  // namespace game
