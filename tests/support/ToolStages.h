#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

namespace testing_support {

// A stage component that only carries one tool set: Initialize hands the module to the set's provider, Clear
// clears every part of it.
class ToolStage : public game::AbstractModuleComponent {
public:
    void Initialize(game::AbstractModuleModel* module) override {
        _module = module;
        if (game::SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
    }
    void Clear() override {
        if (game::SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
    }
    game::SubModuleProvider& Provider() const { return *_subProvider.Get(); }
    game::AbstractModuleModel* Module() const { return _module.Get(); }
};

// A module whose stages are tool sets: Initialized stores the car and the system, initialises every stage and
// runs `OnInitialized`; nothing ends a step by itself.
class ToolModule : public game::AbstractModuleModel {
public:
    std::vector<engine::WeakRef<ToolStage>> Stages;
    std::function<void(ToolModule&)> OnInitialized;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override {
        Model = model;
        System = system;
        GetGameObject().SetActive(true);
        IsInitialize = true;
        for (auto& stage : Stages) {
            if (ToolStage* s = stage.Get()) s->Initialize(this);
        }
        if (OnInitialized) OnInitialized(*this);
    }
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {
        for (auto& stage : Stages) {
            if (ToolStage* s = stage.Get()) s->Clear();
        }
    }

    // A new stage object under the module with its provider; the tool set is built under the returned stage.
    ToolStage& AddStage(engine::Engine& engine, const std::string& name) {
        engine::GameObject& object = engine.CreateGameObject(name, &GetTransform());
        auto& stage = object.AddComponent<ToolStage>();
        stage._subProvider = &object.AddComponent<game::SubModuleProvider>();
        Stages.emplace_back(&stage);
        return stage;
    }
};

}  // namespace testing_support
