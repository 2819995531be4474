#include "support/WheelStationScene.h"

#include <cmath>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"

namespace testing_support {

using namespace game;

void WheelTestModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    GetGameObject().SetActive(true);
    ComponentProvider->Initialize();
    PrepareView();
    auto* groups = dynamic_cast<EntityBaseModel*>(model)->GetEntityComponent<ESelectParentElementComponent>();
    _componentsLogic.clear();
    if (Jack.Get()) {
        _componentsLogic.push_back([this, groups] {
            groups->EnableModelElement(groups->DefaultElement);
            Jack->StartComponent();
        });
    }
    if (Wrench.Get()) {
        _componentsLogic.push_back([this, groups] {
            groups->EnableModelElement(groups->DefaultElement);
            Wrench->StartComponent();
        });
    }
    StartModule();
}

// As the wheel station prepares its view: shown, its Frame at scale 0, the car's current look repeated in it.
void WheelTestModule::PrepareView() {
    auto* car = dynamic_cast<EntityBaseModel*>(Model.Get());
    ESelectChangeModel* view = car->GetEntityComponent<ESelectChangeItem>()->GetModel(Type);
    view->Model.ParentObject->SetActive(true);
    view->Frame->SetLocalScale({0, 0, 0});
    const auto& own = car->GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems;
    for (size_t i = 0; i < own.size() && i < view->Model.DefaultItems.size(); ++i) {
        const EChangeDefaultItem& mine = view->Model.DefaultItems[i];
        if (own[i].ItemSprite.Get() && mine.ItemSprite.Get()) mine.ItemSprite->SetSprite(own[i].ItemSprite->Sprite());
    }
}

void WheelTestModule::CompleteComponents() {
    ++Completions;
    AbstractModuleModel::CompleteComponents();
}

void WheelTestModule::ClearModule() {
    ClearSteps();
}

void WheelStationScene::Build(const WheelSceneOptions& options) {
    engine::Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    RegisterGame(Engine());
    Engine().Scenes().Register(GameSceneIndex, "Game", [this, options](engine::Engine& e, engine::Scene& scene) {
        BuildGameScene(e, scene);
        engine::GameObject* root = nullptr;
        for (engine::GameObject* r : scene.Roots()) {
            if (r->Name() == "GameScene") root = r;
        }
        auto* modules = root->GetTransform().Find("ModuleSystem")->GetGameObject().GetComponent<ModuleSystem>();
        engine::GameObject& object = e.CreateGameObject("WheelTest", &modules->GetTransform());
        auto& module = object.AddComponent<WheelTestModule>();
        module.Type = ModuleType::RemoveModule;
        auto& provider = object.AddComponent<ModuleComponentProvider>();
        provider._module = &module;
        module.ComponentProvider = &provider;
        engine::SpriteRenderer& backdrop = BuildDimmerBackdrop(e, object.GetTransform());
        if (options.WithJack) {
            jack.emplace(BuildJackStep(e, object.GetTransform(), backdrop, options.Jack));
            provider.Components.emplace_back(&jack->Step);
            module.Jack = &jack->Step;
        }
        copy.emplace(BuildJackCopy(e, object.GetTransform(), options.Copy));
        if (options.WithWrench) {
            wrench.emplace(BuildWrenchStep(e, object.GetTransform(), backdrop, *copy, options.Wrench, options.Copy));
            provider.Components.emplace_back(&wrench->Step);
            module.Wrench = &wrench->Step;
        }
        object.SetActive(false);
        // The test stage stands in for the visit's stages: the visit starts on it.
        modules->_allModulesList.clear();
        modules->_allModulesList.emplace_back(&module);
        _module = &module;
        _audio = dynamic_cast<AudioSystemProvider*>(
            root->GetComponent<GamePlaySystemProvider>()->_systemsList.front().Get());
    });
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain rises off the main menu
    driver = std::make_unique<engine::GameDriver>(Engine());
}

void WheelStationScene::StartVisit(EntitySelectType type) {
    driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>()->StartGame(static_cast<int>(type));
}

EntityBaseModel& WheelStationScene::Car() const {
    return *dynamic_cast<EntityBaseModel*>(Module().Model.Get());
}

AudioSystemProvider& WheelStationScene::Audio() const {
    return *_audio.Get();
}

int WheelStationScene::FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    double limit = Now() + maxSeconds;
    int frames = 0;
    while (!done()) {
        if (Now() >= limit) return -1;
        Step();
        ++frames;
    }
    return frames;
}

void WheelStationScene::Heard(const char* flag) {
    engine::PlayerPrefs::SetInt(flag, 1);
}

std::vector<std::string> WheelStationScene::VoiceClips() const {
    std::vector<std::string> clips;
    for (const auto& ref : Audio()._componentSourceList) {
        if (!ref.Get() || ref->Type() != AudioSourceType::Voice) continue;
        for (const engine::AudioOperation& op : engine::Audio::Of(*engine).Headless()->Operations(*ref->Source())) {
            if (op.kind == engine::AudioOperationKind::Play || op.kind == engine::AudioOperationKind::PlayOneShot) {
                clips.push_back(op.clip);
            }
        }
    }
    return clips;
}

bool WheelStationScene::DragJackUnderCar() {
    engine::Transform& handle = jack->Handle.GetTransform();
    engine::Vec3 from = handle.Position() + engine::Vec3{2.6f, 0.45f, 0};
    // The handle follows 2.5 to the left of the finger: this leads it past the car's jack point.
    float point =
        CarPart<ESelectParentElementComponent>().TargetJackModelElement.ParentObject->GetTransform().Position().x;
    engine::Vec3 to{point + 1.3f, from.y, 0};
    driver->PointerDownWorld(0, from);
    Step();
    for (int i = 1; i <= 20; ++i) {
        driver->PointerMoveWorld(0, from + (to - from) * (static_cast<float>(i) / 20));
        Step();
    }
    bool placed = driver->WaitFor([this] { return jack->Handle.IsComplete(); }, 5);
    driver->PointerUpWorld(0, to);
    Step();
    return placed;
}

void WheelStationScene::TapPump() {
    driver->TapScreen(driver->ScreenPointOf(jack->Pump.GetGameObject()));
}

void WheelStationScene::TurnWrench() {
    constexpr float kRadius = 1.7f;
    engine::Vec3 bolt = wrench->Wrench.GetTransform().Position();
    auto at = [&](float degrees) {
        float radians = degrees * 3.14159265f / 180;
        return bolt + engine::Vec3{kRadius * std::cos(radians), kRadius * std::sin(radians), 0};
    };
    driver->PointerDownWorld(0, at(0));
    Step();
    for (float degrees = 8; degrees < 360; degrees += 10) {
        driver->PointerMoveWorld(0, at(degrees));
        Step();
    }
    driver->PointerUpWorld(0, at(358));
    Step();
}

}  // namespace testing_support
