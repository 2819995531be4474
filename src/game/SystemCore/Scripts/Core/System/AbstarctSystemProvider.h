#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"

namespace game {

class GamePlaySystemProvider;

// Base of the four systems the scene root registers and initialises in list order.
class AbstarctSystemProvider : public engine::Component {
public:
    // The root that initialised the system; null before that. Valid within the current call.
    GamePlaySystemProvider* Provider() const;

    // Stores the root and initialises the system. Each system writes "Initialize " + its object's name + " "
    // when its initialisation begins.
    virtual void Initialized(GamePlaySystemProvider* provider) = 0;
    // Starts a client visit; only the module system does anything.
    virtual void StartGame(int /*id*/) {}
    // Moves the visit to its next stage; only the module system does anything.
    virtual void NextStage() {}

protected:
    void SetProvider(GamePlaySystemProvider* provider);

private:
    engine::WeakRef<GamePlaySystemProvider> _provider;
};

}  // namespace game
