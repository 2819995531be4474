#pragma once

#include <string_view>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AudioSystemProvider;
class WinBalloonAnimationComponent;
class WinParticleComponent;

// The win stage, in one step: the celebration with its balloons and a praise line. It counts the win on the
// device ("FinishGlobal") and since the game scene started (the module system's GameEnds) and reports both. It
// does not clear itself when it hands over, so what it shows stays until the change to the next stage hides it.
class WinModule : public AbstractModuleModel {
public:
    static constexpr std::string_view FinishGlobal = "FinishGlobal";

    // The praise lines that ask for a high five; one is drawn each time.
    static const std::vector<VoiceKey>& PraiseLines();

    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    void Complete() override {}
    void ClearModule() override;

private:
    void CountWin();

    engine::WeakRef<WinParticleComponent> _winParticlesComponent;
    engine::WeakRef<WinBalloonAnimationComponent> _winBalloonAnimationComponent;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
