#pragma once

#include <vector>

#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/stations/cleaning/EAirGunItemComponent.h"
#include "game/stations/cleaning/PistolStage.h"
#include "game/stations/tools/SubAirGunPistolComponent.h"

namespace game {

// The radiator wash's air-gun stage: the radiator shows its dirty look, leaves and little insects grow on it (the
// car's ItemPoints), and the child blows them away with the air gun, each with its sound; when enough are gone the
// rest go too, silently, and the air gun rides back, which ends the step. Parts: SubPistolDragComponent,
// SubAirGunPistolComponent, SubHoseRender, SubPistolPulsarComponent, SubBubbleEffectComponent,
// SubRadiatorDirtSpawnComponent.
class CompressedAirGunComponent : public PistolStage<EAirGunItemComponent, SubAirGunPistolComponent> {
public:
    static constexpr float kSoundVolume = 0.5f;

    // Scene values
    // Read by no operation.
    std::vector<const engine::Sprite*> _maskSprite;

    // Also fetches the audio system and the insect sounds: this stage has them from the start.
    void Initialize(AbstractModuleModel* module) override;
    void SetAirGunItem();
    void AudioSystemInit();
    void FadeDirt();

    int Hits() const { return _complete; }
    float Goal() const { return _completeEnd; }

private:
    void CompleteLogic();
    void EndItem();
    void InsectHit();
    void LeafHit();
    void VoiceBegin();

    int _complete = 0;
    std::vector<AudioKey> _audioKeys;
};

}  // namespace game
