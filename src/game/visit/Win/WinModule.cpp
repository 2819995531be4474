/*
 * Wires the win stage to its services and components, stores its single step, starts it and then
 * counts the win. The component registry has to be initialized before the celebration and the
 * balloons are fetched from it, and the step uses both. Leaving the stage only asks the module
 * system for the next one; clearing is a separate call.
 */
#include "game/visit/Win/WinModule.h"

#include <string>

#include "engine/Services/Analytics.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/visit/StageServices.h"
#include "game/visit/Win/WinBalloonAnimationComponent.h"
#include "game/visit/Win/WinParticleComponent.h"

namespace game {

const std::vector<VoiceKey>& WinModule::PraiseLines() {
    using enum VoiceKey;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<VoiceKey> lines = {murkosh_molodets_dai_pyat, murkosh_otlichno_srabotano_dai5,
                                                murkosh_zamurchatelnaya_comanda_dai5, murkosh_rabotat_vmeste_dai5};
    return lines;
}

void WinModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    _audioSystem = &StageAudio(*this);
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    StageModules(*this).SetSettingsModuleAnimation(true, true, 0);
    Required(CarPart<ESelectParentElementComponent>(*this).DefaultElement.ParentObject, "car's default view")
        .SetActive(true);
    _winParticlesComponent = components.GetModuleComponent<WinParticleComponent>();
    _winBalloonAnimationComponent = components.GetModuleComponent<WinBalloonAnimationComponent>();
    // The step has to be in the list before StartModule is called below. It reads the members when
    // it runs, so the two components must still exist by then; without the audio system the praise
    // line is left out and the rest still shows.
    _componentsLogic.emplace_back([this] {
        Required(_winParticlesComponent, "celebration").ShowWinParticles();
        Required(_winBalloonAnimationComponent, "balloons").StartBalloonAnimation();
        if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayRandomVoice(PraiseLines(), false, 1);
    });
    GetGameObject().SetActive(true);
    IsInitialize = true;
    ForbidTimerBlock();
    StartModule();
    CountWin();
}

// The device's count is stored first and reported as read back; the session's count is reported as text.
void WinModule::CountWin() {
    // A missing key reads as 0, so the first win on a device stores and reports 1; a stored 4
    // becomes 5.
    engine::PlayerPrefs::SetInt(FinishGlobal, engine::PlayerPrefs::GetInt(FinishGlobal, 0) + 1);
    engine::Analytics::LogEvent("EkranPobedi_Global",
                                {{"Finished", int64_t{engine::PlayerPrefs::GetInt(FinishGlobal, 0)}}});
    ModuleSystem& modules = StageModules(*this);
    // Raised before it is reported, so the session's first win is sent as "1".
    ++modules.GameEnds;
    engine::Analytics::LogEvent("EkranPobedi_Session", {{"Starts", std::to_string(modules.GameEnds)}});
}

void WinModule::NextModule() {
    Required(System, "module system").NextStage();
}

void WinModule::ClearModule() {
    // A stage that was never initialized has no step to clear.
    if (!IsInitialize) return;
    ClearSteps();
}

}  // namespace game
