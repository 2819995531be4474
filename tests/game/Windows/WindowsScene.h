#pragma once

#include <functional>
#include <string>

#include "engine/Driver/GameDriver.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/IVisitReturn.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "support/HeadlessEngine.h"

namespace windows_test {

// Stands in for the module system: counts the visits the back button ends.
class StubModuleSystem : public game::AbstarctSystemProvider, public game::IVisitReturn {
public:
    int returns = 0;
    void Initialized(game::GamePlaySystemProvider* provider) override { SetProvider(provider); }
    void ReturnComplete() override { ++returns; }
};

inline const std::string kCanvas = "GameScene/Windows/Canvas/";

// The game scene's root with a stand-in module system and the window system from the game's own builder, the
// timer facade before it, a 1920 x 1080 screen and a camera.
class WindowsScene : public testing_support::HeadlessEngine {
protected:
    WindowsScene() {
        engine::Screen::Of(Engine()).SetSize(1920, 1080);
        engine::GameObject& cam = Create("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(5.4f);
    }

    // Builds and awakes the scene; `tweak` may change scene values before anything awakes.
    void Build(const std::function<void(game::WindowsSystem&)>& tweak = {}) {
        facade = &Create("TimerFacade").AddComponent<game::TimerFacade>();
        Engine().Instantiate(
            [&](engine::Engine& e) -> engine::GameObject& {
                engine::GameObject& root = e.CreateGameObject("GameScene");
                auto& provider = root.AddComponent<game::GamePlaySystemProvider>();
                modules = &e.CreateGameObject("ModuleSystem", &root.GetTransform()).AddComponent<StubModuleSystem>();
                windows = &game::BuildWindows(e, &root.GetTransform());
                game::ConnectBackButton(*windows, *modules);
                provider._systemsList = {modules, windows};
                if (tweak) tweak(*windows);
                return root;
            },
            nullptr);
    }

    engine::GameObject* Find(const std::string& underCanvas) { return driver.Find(kCanvas + underCanvas, true); }
    bool Shown(const std::string& underCanvas) {
        engine::GameObject* go = Find(underCanvas);
        return go && go->ActiveInHierarchy();
    }
    bool Tap(const std::string& underCanvas) { return driver.TapObject(kCanvas + underCanvas); }

    engine::GameDriver driver{Engine()};
    game::TimerFacade* facade = nullptr;
    StubModuleSystem* modules = nullptr;
    game::WindowsSystem* windows = nullptr;
};

}  // namespace windows_test
