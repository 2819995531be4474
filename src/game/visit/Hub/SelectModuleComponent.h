#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/visit/Hub/CompliteModuleModel.h"
#include "game/visit/Hub/SubScanningBtnModel.h"
#include "game/visit/Hub/SubScanningTutorComponent.h"
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"

namespace game {

class AudioSystemProvider;
class ElevatorComponent;
class EScanningBrokenItemListComponent;
class MConfig;

// The station-choice hub, the scanning stage's last step. It shows an icon on each broken part; a tapped icon's
// station (the template ModuleConfig names for its type) is added to the visit and started once the car has gone
// up on the stage's lift; when the station hands back, the car comes down and the icons of the stations still to
// do come back where they stood. With no station left the step ends and the visit goes on to the win.
//
// Without a lift on the stage the station starts at once, and the back button and the parental timer's
// permission are left to the stage. A station the module system refuses (one of its class runs already) leaves
// the hub waiting.
class SelectModuleComponent : public AbstractModuleComponent {
public:
    // Scene values
    // The icon list of each car type.
    std::vector<SubScanningBtnModel> _subComponentBtns;

    // Needs the car's scanning list and an icon list of its type with one icon per station type at most.
    void Initialize(AbstractModuleModel* module) override;
    // Offers an icon for each broken part, in the order the parts were marked.
    void StartComponent();
    // An icon was tapped: its station is taken from ModuleConfig, the other icons fade, and 0.6 s later the car
    // goes up (or the station starts at once without a lift).
    void SelectedModule(ModuleType id);
    // Added to the OnComplete of each station the hub starts, which raises it once it has removed itself.
    void Complete();
    // Ends the scanning stage's step.
    void CompleteComponentLogic();
    void Clear() override;

    // Stations still to play in this visit.
    int CountComplete() const { return _countComplete; }

private:
    const std::vector<engine::WeakRef<SubSelectModuleButtonComponent>>* SelectBtnModel() const;
    SubSelectModuleButtonComponent* IconOf(ModuleType type) const;
    void SetPositionBtn(const EScanningBrokenItemListComponent& scanningBrokenComponent, int id);
    void Voice();
    // 0.6 s after a tap: the tutor stops and the station is brought in.
    void TakeStation(const std::string& station);
    void AddStation(const std::string& station, bool behindLift);
    void CompleteStage();
    void ShowIcons(const std::vector<engine::WeakRef<SubSelectModuleButtonComponent>>& icons);
    AbstractModuleModel& Stage() const;
    ElevatorComponent* Lift() const;
    SubScanningTutorComponent* Tutor() const { return _tutor.Get(); }

    std::map<ModuleType, engine::WeakRef<SubSelectModuleButtonComponent>> _subComponentBtnDictionary;
    std::map<ModuleType, engine::WeakRef<engine::GameObject>> _completeType;
    CompliteModuleModel _cureentType;
    engine::WeakRef<SubScanningTutorComponent> _tutor;
    int _countComplete = 0;
    engine::Sequence _sequence;
    engine::WeakRef<MConfig> _config;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    std::vector<VoiceKey> _scanTutorVoices;
};

}  // namespace game
