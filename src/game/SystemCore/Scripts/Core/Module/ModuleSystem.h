#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Generation/IVisitEntity.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleAnimation.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/IVisitReturn.h"

namespace game {

// Runs one client visit after another: the stages set in the scene (arrival, scanning, win, departure), the
// stations the hub adds on demand, the cursor, the client car and the type of the previous car.
//
// A visit that is ending (from ReturnComplete until the next one starts) takes no further stage changes, back
// taps or hand-overs: the end-of-visit curtain runs once and the car is destroyed once.
class ModuleSystem : public AbstarctSystemProvider, public IVisitReturn, public IVisitEntity {
public:
    // Scene values
    std::vector<engine::WeakRef<AbstractModuleModel>> _allModulesList;
    bool _isUsedReplay = false;
    engine::WeakRef<engine::GameObject> _entityConteiner;
    EntitySelectType LastTypeEntity = EntitySelectType::None;
    engine::WeakRef<ModuleAnimation> _moduleAnimation;

    // The car of the current visit; null between visits.
    engine::WeakRef<AbstractEntityModel> Model;
    // Wins since the system initialised; counted by the win stage.
    int GameEnds = 0;

    void Initialized(GamePlaySystemProvider* provider) override;
    // id -1: a random car of another type than the last; otherwise the first car of that EntitySelectType.
    void StartGame(int id) override;
    void NextStage() override;
    void ReturnComplete() override;
    void Complete();
    // A duration of 0 keeps the current one.
    void SetSettingsModuleAnimation(bool useAnimation, bool useEnabledModule, float duration);

    // Adds a copy of a station template (a registered template name) under the car's container, unless a station
    // of its class is registered already ("Module exists."); then calls onComplete with the copy.
    void AddDynamicModule(std::string_view moduleTemplate, const std::function<void(AbstractModuleModel&)>& onComplete);
    template <class T>
    void AddDynamicModule(std::string_view moduleTemplate, const std::function<void(T&)>& onComplete) {
        AddDynamicModule(moduleTemplate, [onComplete](AbstractModuleModel& m) {
            if (auto* t = dynamic_cast<T*>(&m); t && onComplete) onComplete(*t);
        });
    }
    // Makes current the last stage of the module's type (the first stage when none), optionally initialises it
    // with the car, and shows it. onComplete is not used.
    void SetStage(AbstractModuleModel& module, bool useInit, const std::function<void()>& onComplete = {});
    // Unregisters class T, takes the station out of the list, destroys it, empties the added stations, then calls
    // onComplete. The cursor is left as it was. The station's ClearModule is not called.
    template <class T>
    void RemoveStage(T& module, const std::function<void()>& onComplete = {}) {
        RemoveStageOf(typeid(T), module, onComplete);
    }
    template <class T>
    T* GetModule() const {
        return _moduleDictionary ? _moduleDictionary->Get<T>() : nullptr;
    }
    int GetCurrentModuleIndex() const { return _currentModule; }
    const std::vector<engine::WeakRef<AbstractModuleModel>>& GetListModule() const { return _allModulesList; }
    // The last module of the list with that type; 0 when there is none.
    int GetModuleIndex(ModuleType type) const;
    AbstractEntityModel* VisitEntity() const override { return Model.Get(); }
    bool IsStartGame() const { return _isStartGame; }
    bool IsEnding() const { return _isEnding; }

private:
    void RegisterStages();
    void SubscribeToTimer();
    void OnBlock();
    void OnUnlock();
    void HandOver(int visit);
    void StartStage();
    void ClearAllModules();
    void DropDynamicModules();
    void RemoveStageOf(std::type_index type, AbstractModuleModel& module, const std::function<void()>& onComplete);
    bool CheckReplayGame(int index) const;
    void SendVisitStart();
    AbstractModuleModel* CurrentModule() const;
    engine::GameObject* Container() const;

    std::vector<engine::WeakRef<AbstractModuleModel>> _dynamicModulesList;
    std::optional<engine::TypeRegistry<AbstractModuleModel>> _moduleDictionary;
    int _currentModule = 0;
    bool _isStartGame = false;
    bool _isComplete = false;
    int _gameStarts = 0;
    // From ReturnComplete until the next visit starts.
    bool _isEnding = false;
    // Counts visits, so a hand-over scheduled for a visit that has ended does nothing.
    int _visit = 0;
    // A timer block that came on inside a hand-over holds the new stage until the block is lifted.
    bool _inHandOver = false;
    bool _blockedInHandOver = false;
    bool _heldStage = false;
};

}  // namespace game
