/*
 * Runs the loop between offering stations and playing them. Initialize comes first and fills the
 * icon map and the count of broken parts; StartComponent then places and shows the icons. A tap
 * enters through SelectedModule and passes through TakeStation and AddStation, which hooks
 * Complete to the added station; Complete counts down, and CompleteStage either ends the step or
 * brings the remaining icons back. The delays share _sequence, so starting one kills the one still
 * pending.
 */
#include "game/visit/Hub/SelectModuleComponent.h"

#include <stdexcept>

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/MConfig.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/visit/Hub/SubControlingBackgroundComponent.h"
#include "game/visit/Hub/SubScanningTutorComponent.h"
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

// Prefs key of a flag: 0 or absent until Voice has played the introduction, 1 afterwards. Under
// another name the introduction would play again on a device that has heard it.
constexpr const char* kIconModule = "IconModule";
constexpr float kVoiceDelay = 0.5f;
// Shorter than the 0.7 s after which a chosen icon hides, so that icon still shows for about 0.1 s
// once the lift has been told to move.
constexpr float kLiftDelay = 0.6f;

// False while a station plays behind the lift, true when CompleteStage has stations left to offer.
// Without a timer facade the call does nothing.
void AllowBlock(bool canBlock) {
    if (TimerFacade* facade = TimerFacade::Instance().Get()) facade->AllowBlockGame(canBlock);
}

// Null both when the part registry is gone and when it holds no floor part; callers then leave the
// floor alone.
SubControlingBackgroundComponent* Floor(const engine::WeakRef<SubModuleProvider>& parts) {
    return parts ? parts->GetSubModuleComponent<SubControlingBackgroundComponent>() : nullptr;
}

}  // namespace

// _module has to be set first, because Stage() and SelectBtnModel() read it. A car type without an
// icon list, or with two icons of one station, stops the setup with an exception.
void SelectModuleComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    AbstractModuleModel& stage = Stage();
    DataModel* data = ModuleRoot(stage).GetDataModel();
    _config = data ? data->Mconfig.Get() : nullptr;
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Initialize(module);
    // Complete takes one off for each finished station, and zero ends the step.
    _countComplete = CarPart<EScanningBrokenItemListComponent>(stage).CountBroken;
    const auto* icons = SelectBtnModel();
    if (!icons) {
        throw std::runtime_error("The station choice has no icons of the car type " +
                                 engine::EnumName(CarPart<EntityBaseModel>(stage).EntityType));
    }
    for (const auto& ref : *icons) {
        SubSelectModuleButtonComponent& icon = Required(ref, "station icon");
        // emplace keeps the first entry and reports false for a key already present, so a second
        // icon of a station is caught here instead of being dropped silently.
        if (!_subComponentBtnDictionary.emplace(icon.Type, &icon).second) {
            throw std::invalid_argument("The station choice has two icons of the station " +
                                        engine::EnumName(icon.Type));
        }
    }
    _audioSystem = &StageAudio(stage);
    // Voice picks by position, so the order matters: 0 introduces the icons, 1 is spoken when the
    // tutor shows.
    _scanTutorVoices = {VoiceKey::murkosh_tap_remont_start, VoiceKey::murkosh_choise};
}

// Null when there is no stage, its model is not a car, or no list matches the car's type; the
// first match wins. The pointer leads into _subComponentBtns, so that vector must not change while
// it is in use.
const std::vector<engine::WeakRef<SubSelectModuleButtonComponent>>* SelectModuleComponent::SelectBtnModel() const {
    AbstractModuleModel* stage = _module.Get();
    auto* car = stage ? dynamic_cast<EntityBaseModel*>(stage->Model.Get()) : nullptr;
    if (!car) return nullptr;
    for (const SubScanningBtnModel& model : _subComponentBtns) {
        if (model.EntitySelectType == car->EntityType) return &model.SubSelectButton;
    }
    return nullptr;
}

// Null for a station without an icon as well as for an icon that no longer exists, so callers need
// one check for both.
SubSelectModuleButtonComponent* SelectModuleComponent::IconOf(ModuleType type) const {
    auto it = _subComponentBtnDictionary.find(type);
    return it == _subComponentBtnDictionary.end() ? nullptr : it->second.Get();
}

void SelectModuleComponent::StartComponent() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySoundEffect(AudioKey::ui_menu_scan_02_Scan, 0.5f, false);
    }
    SubModuleProvider* parts = _subProvider.Get();
    // Looked up here and kept, so Tutor() gives null until the hub has been started.
    _tutor = parts ? parts->GetSubModuleComponent<SubScanningTutorComponent>() : nullptr;
    const auto& broken = CarPart<EScanningBrokenItemListComponent>(Stage());
    std::vector<engine::Vec3> points;
    for (size_t i = 0; i < broken.BrokenId.size(); ++i) {
        SubSelectModuleButtonComponent* icon = IconOf(broken.Parts.at(broken.BrokenId[i]).ModuleType);
        if (!icon) continue;
        // The order is place, show, read: showing the icon runs its OnEnable, which works out the
        // tap point from the position it has at that moment. Placed later, the tutor's paw would
        // point at the old spot.
        SetPositionBtn(broken, static_cast<int>(i));
        icon->Show();
        points.push_back(icon->Target());
    }
    if (SubScanningTutorComponent* tutor = Tutor()) tutor->SetTutor(points);
    Voice();
}

// The id is a position in BrokenId, not a part's own id: with BrokenId {4, 2}, id 1 reads
// Parts.at(2). An icon whose target object is gone stays where it is.
void SelectModuleComponent::SetPositionBtn(const EScanningBrokenItemListComponent& scanningBrokenComponent, int id) {
    const ETargetScanningModel& part = scanningBrokenComponent.Parts.at(scanningBrokenComponent.BrokenId.at(id));
    SubSelectModuleButtonComponent* icon = IconOf(part.ModuleType);
    engine::GameObject* target = part.TargetPart.Get();
    if (icon && target) icon->GetTransform().SetPosition(target->GetTransform().Position());
}

// The very first offer on a device introduces the icons; from then on the tutor speaks each time it shows.
void SelectModuleComponent::Voice() {
    // The introduction returns early and leaves onTutor as it was. The next call, even in the same
    // visit when ShowIcons brings icons back, finds 1 and gives the tutor its line.
    if (Prefs::GetInt(kIconModule, 0) == 0) {
        if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayVoiceDelay(_scanTutorVoices[0], kVoiceDelay);
        Prefs::SetInt(kIconModule, 1);
        return;
    }
    if (SubScanningTutorComponent* tutor = Tutor()) {
        // Captures the audio reference and the key by value rather than the hub, so the tutor can
        // still call it after the hub is gone.
        tutor->onTutor = [audio = _audioSystem, key = _scanTutorVoices[1]] {
            if (AudioSystemProvider* system = audio.Get()) system->PlayVoiceDelay(key, kVoiceDelay);
        };
    }
}

void SelectModuleComponent::SelectedModule(ModuleType id) {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayUIClick();
    MConfig* config = _config.Get();
    // The station type's numeric value is the key into ModuleConfig, so the enum and the config
    // have to agree on the numbers.
    const ModuleTemplate* station =
        config && config->ModuleConfig ? config->ModuleConfig->GetModule(static_cast<int>(id)) : nullptr;
    if (const auto* icons = SelectBtnModel()) {
        for (const auto& ref : *icons) {
            SubSelectModuleButtonComponent* icon = ref.Get();
            if (!icon) continue;
            // Complete gets no argument telling which station ended, so the choice is remembered
            // here, together with the icon's object.
            if (icon->Type == id) {
                _cureentType.Type = id;
                _cureentType.SelectElement = &icon->GetGameObject();
            } else if (icon->GetGameObject().ActiveSelf()) {
                icon->Fade();
            }
        }
    }
    _sequence.Kill();
    // The station's name is copied into the callback, so the template is not needed again when the
    // delay ends.
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(kLiftDelay)
                    .AppendCallback([this, name = station ? station->Name : std::string()] { TakeStation(name); });
    // Off from the tap on, so the child cannot leave while the lift moves; on the lift path
    // AddStation turns it back on once the station is in.
    StageSettings(Stage()).DisableBackButton();
}

void SelectModuleComponent::TakeStation(const std::string& station) {
    // Disarmed before the station comes in, otherwise the idle tutor would go on pointing at icons
    // during play.
    if (SubScanningTutorComponent* tutor = Tutor(); tutor && tutor->IsUsed) tutor->TutorEnd();
    ElevatorComponent* lift = Lift();
    if (!lift) {
        AddStation(station, false);
        return;
    }
    // The lift holds this callback, so it keeps a weak reference and checks it: a hub destroyed
    // during the ride is simply skipped. The floor goes only now, with the car already up.
    lift->ElevatorMove(ElevatorMoveType::Up, [self = engine::WeakRef<SelectModuleComponent>(this), station] {
        SelectModuleComponent* hub = self.Get();
        if (!hub) return;
        if (SubControlingBackgroundComponent* floor = Floor(hub->_subProvider)) floor->DisableBottomPart();
        hub->AddStation(station, true);
    });
}

// The module system hands the copy back at once, or not at all when it refuses it.
void SelectModuleComponent::AddStation(const std::string& station, bool behindLift) {
    ModuleSystem& modules = StageModules(Stage());
    // Capturing the hub and the local reference is sound only because the callback runs before
    // AddDynamicModule returns; it must not be stored for later. When the station is refused, none
    // of these steps happen.
    modules.AddDynamicModule(station, [this, &modules, behindLift](AbstractModuleModel& added) {
        modules.SetStage(added, true);
        added.OnComplete.Add(this, &SelectModuleComponent::Complete);
        if (!behindLift) return;
        if (ElevatorComponent* lift = Lift()) lift->GetGameObject().SetActive(false);
        AllowBlock(false);
        StageSettings(Stage()).EnableBackButton();
    });
}

// The count drops before CompleteStage reads it. With three broken parts the first station leaves
// 2 and the icons return; the third leaves 0 and the step ends.
void SelectModuleComponent::Complete() {
    --_countComplete;
    _completeType[_cureentType.Type] = _cureentType.SelectElement;
    AbstractModuleModel& stage = Stage();
    ElevatorComponent* lift = Lift();
    // Undoes what was hidden for the station: the floor from TakeStation and the lift's object
    // from AddStation, then the car's default element group. The lift has to be active again
    // before it is told to move below.
    if (lift) {
        if (SubControlingBackgroundComponent* floor = Floor(_subProvider)) floor->EnabledBottomPart();
        lift->GetGameObject().SetActive(true);
        auto& groups = CarPart<ESelectParentElementComponent>(stage);
        groups.EnableModelElement(groups.DefaultElement);
    }
    StageModules(stage).SetStage(stage, false);
    CompleteStage();
    if (!lift) return;
    // With nothing left the win has started inside CompleteStage; the lift only puts the car back in the bay.
    if (_countComplete != 0) {
        StageSettings(stage).EnableBackButton();
        // CompleteStage has just started a wait as long as the DownUp setting's duration, so both
        // places must name the same move type for the icons to match the lift.
        lift->ElevatorMove(ElevatorMoveType::DownUp);
    } else {
        StageSettings(stage).DisableBackButton();
        lift->ElevatorMove(ElevatorMoveType::FastDownUp);
    }
}

void SelectModuleComponent::CompleteStage() {
    if (_countComplete == 0) {
        CompleteComponentLogic();
        return;
    }
    const auto& broken = CarPart<EScanningBrokenItemListComponent>(Stage());
    // Weak references, because the list waits in a delayed callback and an icon may be gone by
    // then.
    std::vector<engine::WeakRef<SubSelectModuleButtonComponent>> icons;
    // Gathers the icons in the order of BrokenId, then takes out those of finished stations: parts
    // of stations A, B and C with B done leave A and C.
    for (int id : broken.BrokenId) {
        ModuleType type = broken.Parts.at(id).ModuleType;
        SubSelectModuleButtonComponent* icon = IconOf(type);
        if (icon) icons.emplace_back(icon);
        auto done = _completeType.find(type);
        if (done == _completeType.end()) continue;
        if (engine::GameObject* played = done->second.Get()) played->SetActive(false);
        // Removes each equal entry, so a finished station stays out even when several broken parts
        // share it.
        if (icon) std::erase(icons, engine::WeakRef<SubSelectModuleButtonComponent>(icon));
    }
    if (ElevatorComponent* lift = Lift()) {
        const ElevatorAnimationSettingModel* downUp = lift->GetSettingsElevator(ElevatorMoveType::DownUp);
        _sequence.Kill();
        _sequence = engine::Sequence::Create(*this)
                        .AppendInterval(downUp ? downUp->DurationAniamation : 0)
                        .AppendCallback([this, icons] { ShowIcons(icons); });
    } else {
        ShowIcons(icons);
    }
    AllowBlock(true);
}

// The icons come back where the first offer put them.
void SelectModuleComponent::ShowIcons(const std::vector<engine::WeakRef<SubSelectModuleButtonComponent>>& icons) {
    std::vector<engine::Vec3> points;
    for (const auto& ref : icons) {
        SubSelectModuleButtonComponent* icon = ref.Get();
        if (!icon) continue;
        icon->Show();
        points.push_back(icon->Target());
    }
    // Replaces the earlier points, so the paw no longer picks a finished station.
    if (SubScanningTutorComponent* tutor = Tutor()) tutor->SetTutor(points);
    Voice();
}

void SelectModuleComponent::CompleteComponentLogic() {
    Stage().CompleteComponents();
}

// The icon map has to be emptied: a second Initialize for the same car type would otherwise find
// its stations present and throw. The icons are reached through the scene lists of all car types,
// and each one's pending delay is killed before it is hidden.
void SelectModuleComponent::Clear() {
    _completeType.clear();
    _subComponentBtnDictionary.clear();
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Clear();
    for (const SubScanningBtnModel& model : _subComponentBtns) {
        for (const auto& ref : model.SubSelectButton) {
            SubSelectModuleButtonComponent* icon = ref.Get();
            if (!icon) continue;
            icon->Clear();
            icon->GetGameObject().SetActive(false);
        }
    }
    // Keeps a pending tap or return of the icons from firing after the hub has been cleared.
    _sequence.Kill();
}

// For steps that cannot go on without the stage; SelectBtnModel and Lift check _module themselves
// and give null instead.
AbstractModuleModel& SelectModuleComponent::Stage() const {
    return Required(_module, "scanning stage");
}

// Null is a supported case: TakeStation then starts the station directly, and Complete skips the
// ride down.
ElevatorComponent* SelectModuleComponent::Lift() const {
    AbstractModuleModel* stage = _module.Get();
    ModuleComponentProvider* components = stage ? stage->ComponentProvider.Get() : nullptr;
    return components ? components->GetModuleComponent<ElevatorComponent>() : nullptr;
}

}  // namespace game
