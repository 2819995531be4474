/*
 * Runs a visit from the new car to the clean-up. StartGame creates the car and initialises the
 * stage at the cursor, NextStage advances and plays the change, HandOver and StartStage begin the
 * next stage, and ReturnComplete and Complete close the visit. _allModulesList is the order the
 * cursor walks, _moduleDictionary holds the modules by exact class, and _dynamicModulesList notes
 * stations added during play. Initialized has to come first, because it creates the registry and
 * hooks the timer events that hide and show the current stage.
 */
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

namespace {
constexpr const char* kSeparator = "==============================";
}

void ModuleSystem::Initialized(GamePlaySystemProvider* provider) {
    SetProvider(provider);
    engine::Log::Info("Initialize " + GetGameObject().Name() + " ");
    _gameStarts = 0;
    GameEnds = 0;
    if (!_moduleDictionary) {
        // With Duplicates::Throw two stages of the same class make RegisterStages fail; that is
        // logged and thrown on, before the timer is subscribed to.
        _moduleDictionary.emplace("modules", engine::TypeRegistry<AbstractModuleModel>::Duplicates::Throw);
    }
    try {
        RegisterStages();
    } catch (const std::exception& e) {
        LogTools::Log(kSeparator, TypeLog::Default);
        LogTools::Log(engine::Format("Module initialize error. {0}", e.what()), TypeLog::Error);
        throw;
    }
    LogTools::Log(kSeparator, TypeLog::Default);
    LogTools::Log("Module all ready", TypeLog::Success);
    SubscribeToTimer();
}

void ModuleSystem::RegisterStages() {
    for (auto& ref : _allModulesList) {
        AbstractModuleModel* stage = ref.Get();
        if (!stage) throw std::invalid_argument("A stage of the list is missing");
        _moduleDictionary->Add(*stage);
    }
}

void ModuleSystem::SubscribeToTimer() {
    TimerFacade* facade = TimerFacade::Instance().Get();
    // The facade is looked up only here, so it has to exist by now: without it the blocks and
    // unblocks would never arrive.
    if (!facade) throw std::runtime_error("The timer facade must exist before the module system initialises");
    facade->OnUnlockTimer.Add(this, &ModuleSystem::OnUnlock);
    facade->OnBlockTimer.Add(this, &ModuleSystem::OnBlock);
}

// Null when the cursor is outside the list and also when the stage there has been destroyed.
AbstractModuleModel* ModuleSystem::CurrentModule() const {
    if (_currentModule < 0 || _currentModule >= static_cast<int>(_allModulesList.size())) return nullptr;
    return _allModulesList[_currentModule].Get();
}

engine::GameObject* ModuleSystem::Container() const { return _entityConteiner.Get(); }

// The cursor is past the list while a visit runs past its last stage: then there is nothing to hide or show.
void ModuleSystem::OnBlock() {
    // Tells HandOver that the block came from its own AllowBlockGame call, so it can put off the
    // start.
    if (_inHandOver) _blockedInHandOver = true;
    if (AbstractModuleModel* module = CurrentModule()) module->GetGameObject().SetActive(false);
}

void ModuleSystem::OnUnlock() {
    // A held stage has not been initialised yet, so lifting the block starts it instead of merely
    // showing it.
    if (_heldStage) {
        _heldStage = false;
        StartStage();
        return;
    }
    // Between visits the stage at the cursor must stay hidden when a block ends.
    if (!_isStartGame) return;
    if (AbstractModuleModel* module = CurrentModule()) module->GetGameObject().SetActive(true);
}

void ModuleSystem::StartGame(int id) {
    MConfig* config = Provider() && Provider()->GetDataModel() ? Provider()->GetDataModel()->Mconfig.Get() : nullptr;
    const EntityConfig* entities = config ? config->EntityConfig.get() : nullptr;
    if (!entities) {
        engine::Log::Error("No EntityConfig: the visit does not start");
        return;
    }
    const EntityTemplate* entity =
        id == -1 ? entities->GetRandomEntity(static_cast<int>(LastTypeEntity)) : entities->GetEntity(id);
    // No car for that type: the visit does not start and the main menu stays.
    if (!entity) return;
    GenerationSystem& generation = Provider()->GetSystem<GenerationSystem>();
    LastTypeEntity = entity->EntityType;
    engine::GameObject* car = GetEngine().Instantiate(entity->Name, Container() ? &Container()->GetTransform() : nullptr);
    if (!car) return;
    Model = car->GetComponent<AbstractEntityModel>();
    Model->Initialize();
    generation.GenerationEntity(entity->EntityType);
    // A new number makes hand-overs still pending from an earlier visit recognisable as stale.
    ++_visit;
    _isEnding = false;
    _heldStage = false;
    // The car must be set up before this, since the first stage receives it here. _isStartGame
    // turns true only further down, once the game window is on screen.
    if (AbstractModuleModel* first = CurrentModule()) first->Initialized(Model.Get(), this);
    Provider()->GetSystem<WindowsSystem>().SwapScreen(WindowScreenType::GameWindow);
    _isStartGame = true;
    SendVisitStart();
}

void ModuleSystem::SendVisitStart() {
    // Two counters are reported: the one in PlayerPrefs carries on from its stored value (4
    // becomes 5), while _gameStarts begins at 0 with each Initialized. The first is sent as an
    // integer, the second as text.
    int starts = engine::PlayerPrefs::GetInt("StartsGlobal", 0) + 1;
    engine::PlayerPrefs::SetInt("StartsGlobal", starts);
    engine::Analytics::LogEvent("KlientPriehal_Global", {{"Starts", int64_t{engine::PlayerPrefs::GetInt("StartsGlobal")}}});
    ++_gameStarts;
    engine::Analytics::LogEvent("KlientPriehal_Session", {{"Starts", std::to_string(_gameStarts)}});
}

void ModuleSystem::NextStage() {
    // Nothing advances while the visit is closing or being cleaned up, so a late step completion
    // has no effect.
    if (_isComplete || _isEnding) return;
    ++_currentModule;
    // With 4 stages the cursor goes from 3 to 4 and the visit ends. It is left at 4, which
    // CheckReplayGame later reads as a finished visit.
    if (_currentModule >= static_cast<int>(_allModulesList.size())) {
        ReturnComplete();
        return;
    }
    // Captured by value, because the animation may finish after _visit has moved on.
    int visit = _visit;
    if (ModuleAnimation* animation = _moduleAnimation.Get()) {
        animation->PlayAnimationNextModule([this, visit] { HandOver(visit); });
    } else {
        HandOver(visit);
    }
}

// The timer may block again, then the next stage starts. A block that comes on right here holds the stage until it
// is lifted, so the stage does not show itself over the block layer.
void ModuleSystem::HandOver(int visit) {
    // Drops a hand-over that belongs to another visit, or one that arrives while this visit is
    // closing.
    if (visit != _visit || _isEnding || !_isStartGame) return;
    // Cleared first, so that only a block raised during the AllowBlockGame call below counts.
    // Blocks from before the hand-over do not hold the stage.
    _blockedInHandOver = false;
    if (TimerFacade* facade = TimerFacade::Instance().Get()) {
        _inHandOver = true;
        facade->AllowBlockGame(true);
        _inHandOver = false;
    }
    if (_blockedInHandOver) {
        _heldStage = true;
        return;
    }
    StartStage();
}

void ModuleSystem::StartStage() {
    if (AbstractModuleModel* module = CurrentModule()) module->Initialized(Model.Get(), this);
    Provider()->GetSystem<WindowsSystem>().GetWindow<SettingsWindow>().EnableBackButton();
}

void ModuleSystem::ReturnComplete() {
    // A second request, say the back button during the load screen, would otherwise schedule
    // Complete twice. _isEnding stays set until the next StartGame.
    if (_isEnding || _isComplete || !_isStartGame) return;
    _isEnding = true;
    _heldStage = false;
    WindowsSystem& windows = Provider()->GetSystem<WindowsSystem>();
    windows.SwapScreen(WindowScreenType::LoadWindow);
    float wait = windows.GetWindow<LoadWindow>().GetDurationAnimation();
    // The clean-up waits for the load window's own duration, so the stages are reset after that
    // time and not at the request.
    engine::Sequence::Create(*this).AppendInterval(wait).OnComplete([this] { Complete(); });
}

void ModuleSystem::Complete() {
    // Kept because the cursor returns to 0 below, while the replay decision needs the place where
    // the visit stopped.
    int lastIndex = _currentModule;
    _isStartGame = false;
    _isComplete = true;
    if (AbstractEntityModel* car = Model.Get()) engine::Destroy(car->GetGameObject());
    if (ModuleAnimation* animation = _moduleAnimation.Get()) {
        // Running slides are killed before ClearAllModules, or they would go on moving stages that
        // have just been put back.
        animation->Clear();
        animation->SettingsAnimation.UseAnimation = false;
        animation->SettingsAnimation.UseEnabledModule = false;
    }
    ClearAllModules();
    // Decided while the added stations are still listed: DropDynamicModules shortens the list, and
    // an index compared with the shorter list could give another answer.
    bool replay = _isUsedReplay && CheckReplayGame(lastIndex);
    if (!replay) Provider()->GetSystem<WindowsSystem>().SwapScreen(WindowScreenType::MainWindow);
    _currentModule = 0;
    DropDynamicModules();
    if (MConfig* config = Provider()->GetDataModel() ? Provider()->GetDataModel()->Mconfig.Get() : nullptr) {
        config->GenerationConfig.reset();
    }
    Model.Reset();
    // _isComplete blocks NextStage and ReturnComplete for this further wait of 1. It is cleared
    // before the replay starts, so the new visit can advance.
    engine::Sequence::Create(*this).AppendInterval(1).OnComplete([this, replay] {
        _isComplete = false;
        if (replay) StartGame(-1);
    });
}

void ModuleSystem::ClearAllModules() {
    engine::Vec3 home = _moduleAnimation ? _moduleAnimation->SettingsAnimation.EnableModulePos : engine::Vec3{};
    // The loop runs over a copy, so a ClearModule that changes _allModulesList cannot invalidate
    // it.
    std::vector<engine::WeakRef<AbstractModuleModel>> modules = _allModulesList;
    for (auto& ref : modules) {
        AbstractModuleModel* module = ref.Get();
        if (!module) continue;
        module->GetTransform().SetPosition(home);
        module->ClearModule();
        module->GetGameObject().SetActive(false);
        // Reset after ClearModule, so the flag ends false whatever the module's own clear does
        // with it.
        module->IsInitialize = false;
    }
}

void ModuleSystem::DropDynamicModules() {
    for (auto& ref : _dynamicModulesList) {
        AbstractModuleModel* station = ref.Get();
        if (!station) continue;
        // The exact class is the registry key and is read from the station before its object is
        // destroyed. Removing it lets the same class be added again in the next visit.
        _moduleDictionary->Remove(engine::ExactType(*station));
        std::erase(_allModulesList, ref);
        engine::Destroy(station->GetGameObject());
    }
    _dynamicModulesList.clear();
}

// A visit that ran to its end, or was left anywhere but in a stage of the first stage's type (the arrival), is
// followed by a new client.
bool ModuleSystem::CheckReplayGame(int index) const {
    // A finished visit lands here, for example index 4 with 4 stages. An empty list does too, so
    // front() and back() below have an element to return.
    if (index >= static_cast<int>(_allModulesList.size())) return true;
    AbstractModuleModel* at = _allModulesList[index].Get();
    AbstractModuleModel* first = _allModulesList.front().Get();
    AbstractModuleModel* last = _allModulesList.back().Get();
    if (!at || !first) return true;
    if (at->Type != first->Type) return true;
    // Reached only for a stage of the first stage's type; it still leads to a new client when the
    // last stage has that type as well.
    return last && at->Type == last->Type;
}

void ModuleSystem::SetSettingsModuleAnimation(bool useAnimation, bool useEnabledModule, float duration) {
    ModuleAnimation* animation = _moduleAnimation.Get();
    if (!animation) return;
    // A duration of 0 means keep the present one: with 1 set, passing 0 leaves 1 and passing 0.5
    // changes it.
    if (duration != 0) animation->SettingsAnimation.Duration = duration;
    animation->SettingsAnimation.UseAnimation = useAnimation;
    animation->SettingsAnimation.UseEnabledModule = useEnabledModule;
}

// Searches from the back, so of two modules with one type the later wins; a station appended
// during play is found before a scene stage. With matches at 1 and 4 the result is 4. No match
// gives 0, the same answer as a match at the front.
int ModuleSystem::GetModuleIndex(ModuleType type) const {
    for (int i = static_cast<int>(_allModulesList.size()) - 1; i >= 0; --i) {
        AbstractModuleModel* module = _allModulesList[i].Get();
        if (module && module->Type == type) return i;
    }
    return 0;
}

void ModuleSystem::AddDynamicModule(std::string_view moduleTemplate,
                                    const std::function<void(AbstractModuleModel&)>& onComplete) {
    engine::Engine& engine = GetEngine();
    // Built out of sight first: its class decides whether it may join, and a refused copy never wakes.
    engine::GameObject& holder = engine.CreateGameObject("ModuleProbe", nullptr);
    holder.SetActive(false);
    engine::GameObject* copy = engine.Instantiate(moduleTemplate, &holder.GetTransform());
    AbstractModuleModel* module = copy ? copy->GetComponent<AbstractModuleModel>() : nullptr;
    // The registry allows one module per exact class, so a class that is already present is
    // refused before Add could throw. A template that yields no module is dropped without a
    // message.
    if (!module || _moduleDictionary->Contains(engine::ExactType(*module))) {
        if (module) {
            LogTools::Log(kSeparator, TypeLog::Default);
            LogTools::Log("Module exists.", TypeLog::Error);
        }
        engine::Destroy(holder);
        return;
    }
    // The copy has to leave the holder before the holder is destroyed, or it would go with it.
    copy->GetTransform().SetParent(Container() ? &Container()->GetTransform() : nullptr, false);
    engine::Destroy(holder);
    _allModulesList.emplace_back(module);
    _moduleDictionary->Add(*module);
    _dynamicModulesList.emplace_back(module);
    if (onComplete) {
        // The callback gets the module found by type. The new station sits at the end of the list,
        // so the search from the back reaches it first.
        if (AbstractModuleModel* found = _allModulesList[GetModuleIndex(module->Type)].Get()) onComplete(*found);
    }
}

void ModuleSystem::SetStage(AbstractModuleModel& module, bool useInit, const std::function<void()>&) {
    // The cursor is set by type and not by object, so the stage that starts is the last listed one
    // of that type, which need not be the module passed in.
    _currentModule = GetModuleIndex(module.Type);
    AbstractModuleModel* current = CurrentModule();
    if (!current) return;
    if (useInit) current->Initialized(Model.Get(), this);
    current->GetGameObject().SetActive(true);
}

// The callback comes last, when the station has left both the registry and the list, so a lookup
// made from it cannot find the station. One appended by AddDynamicModule sits behind the scene
// stages, so taking it out leaves their indexes unchanged.
void ModuleSystem::RemoveStageOf(std::type_index type, AbstractModuleModel& module,
                                 const std::function<void()>& onComplete) {
    _moduleDictionary->Remove(type);
    std::erase(_allModulesList, engine::WeakRef<AbstractModuleModel>(&module));
    engine::Destroy(module.GetGameObject());
    _dynamicModulesList.clear();
    if (onComplete) onComplete();
}

}  // namespace game
