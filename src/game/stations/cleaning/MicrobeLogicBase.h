#pragma once

#include <functional>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/stations/cleaning/MicrobeInfo.h"

namespace game {

class AudioSystemProvider;
class EMicrobeComponent;

// What the two microbe parts of the washes share: they bring out the car's microbes of their kind, stop them, and
// send out a replacement after a death while one of their slots is free next to unrinsed foam. The parts differ
// only in their kind and in how a replacement starts. A part that is off brings out nothing, stops nothing and
// never replaces; so does a part whose module has no car.
class MicrobeLogicBase : public AbstractSubModuleComponent {
public:
    // Scene values
    // How many slots a run brings out.
    int _currentMicrobe = 3;

    // Picks the run's slots (GetMicrobeList) and starts each where it stands, with its sounds.
    void SpawnMicrobe();
    // Every picked microbe stops walking.
    void MicrobeStop();
    // Brings out the first dormant slot, not yet out in this run, that lies within 0.5 of an unrinsed foam point,
    // with `onComplete` as its death handler; true when there was one. A replacement is not added to the picked
    // list.
    bool MicrobeSpawnAfterDeath(std::function<void()> onComplete);
    // After a run that brought microbes out: every slot may come out again.
    void Clear() override;

    void AudioSystemInit();
    // The microbe's hit, kill and foam sounds, replacing its earlier handlers.
    void SubscribeSoundToEvents(EMicrobeComponent& micro);

    // The car's record of this kind, or null. Valid within the current call.
    MicrobeInfo* Record() const;
    bool StartedRun() const { return _startModule; }

protected:
    virtual MicrobeType Kind() const = 0;
    // Whether a replacement starts under foam, grown larger.
    virtual bool ReplacementUnderFoam() const = 0;

private:
    bool Qualifies(const EMicrobeComponent& slot) const;
    void BringOut(EMicrobeComponent& microbe, bool underFoam);
    void PlayRandom(const std::vector<AudioKey>& keys);

    bool _startModule = false;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    std::vector<AudioKey> _audioKeysHit;
    std::vector<AudioKey> _audioKeysDead;
};

}  // namespace game
