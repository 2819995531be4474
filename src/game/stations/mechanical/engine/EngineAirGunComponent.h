#pragma once

#include <functional>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Sequence.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class ESmokeEngineComponent;
class SubPistolDragComponent;

// The engine station's first step: the gear set shows its broken gears, dust puffs fly onto the engine picture,
// and a second later the air gun comes out on its hose. Each puff the gun's spray reaches is blown away; at the
// last one OnComplete is raised (inside the puff's trigger callback) and the gun goes back, and the step ends
// only once the gun is back and hidden.
//
// Its parts: the air gun (SubPistolDragComponent, SubAirGunPistolComponent, SubBubbleEffectComponent,
// SubPistolPulsarComponent) and the gun's hose (SubHoseRender).
class EngineAirGunComponent : public StationStepComponent {
public:
    static constexpr float kGunDelay = 1;

    // Scene values
    // How many puffs to show.
    int _smoke = 8;
    // The puff pictures, one picked at random per puff.
    std::vector<const engine::Sprite*> _smokeSprite;

    void SetAirGunItem();
    // The gun's handle, or null. Valid within the current call.
    SubPistolDragComponent* GetDrag() const;
    // The first-time voice, once the gun has arrived.
    void VoiceBegine();
    // One puff blown.
    void EndItem();
    // The gun's wait killed, Play off, the view hidden, the puffs forgotten, the parts cleared.
    void Clear() override;

    void SetHose();
    void SetPistol(std::function<void()> onComplete);
    void SetEffect();
    void SetPulsar();
    void EndHose(std::function<void()> onComplete);
    void EndBubbleEffect();
    void EndPulsar();

    int PuffsLeft() const { return _complete; }
    const std::vector<engine::WeakRef<ESmokeEngineComponent>>& Puffs() const { return _pointList; }

private:
    void ShowPuffs();
    void BringGun();

    std::vector<engine::WeakRef<ESmokeEngineComponent>> _pointList;
    int _complete = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::Sequence _sequence;
};

}  // namespace game
