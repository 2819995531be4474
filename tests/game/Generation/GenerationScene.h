#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Services/Json.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/AbstractSkinProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"
#include "game/SystemCore/Scripts/Core/Generation/IVisitEntity.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/MConfig.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace game {
class PathResources;
}

namespace generation_test {

// A skin provider that writes down every call it gets, "SetMixSkin User/King", "RemoveAll".
class RecordingSkins : public game::AbstractSkinProvider {
public:
    std::vector<std::string> calls;

    void Initialize() override { calls.push_back("Initialize"); }
    void SetSkin(std::string_view type, std::string_view name) override {
        calls.push_back("SetSkin " + std::string(type) + "/" + std::string(name));
    }
    void SetSkin(std::string_view name) override { calls.push_back("SetSkin " + std::string(name)); }
    void SetMixSkin(std::string_view type, std::string_view name) override {
        calls.push_back("SetMixSkin " + std::string(type) + "/" + std::string(name));
    }
    void RemoveSkin(std::string_view type) override { calls.push_back("RemoveSkin " + std::string(type)); }
    void RemoveAll() override { calls.push_back("RemoveAll"); }
    void ReloadSkin(engine::SkinPtr) override { calls.push_back("ReloadSkin"); }
};

// Stands in for the module system: it only holds the car of the visit.
class FakeVisits : public game::AbstarctSystemProvider, public game::IVisitEntity {
public:
    engine::WeakRef<game::AbstractEntityModel> Car;

    void Initialized(game::GamePlaySystemProvider* provider) override { SetProvider(provider); }
    game::AbstractEntityModel* VisitEntity() const override { return Car.Get(); }
};

// A small truck: three parts (body, window, left wheel) in its default view and in one station view; scanning
// targets for the body wash (body, dirt), the windshield (window, dirt), the wheel change (wheel, broken) and the
// corrosion station (body, rust); dirt and rust overlays; three body-kit pieces; a skeleton hook whose skins are
// recorded. Renderers by name: "Default/Corpys", "View/Corpys", "Dirt", "WashWindow", "Kit_Bumper_King", ...
struct FixtureCar {
    game::EntityBaseModel* model = nullptr;
    RecordingSkins* skins = nullptr;
    std::map<std::string, engine::SpriteRenderer*> renderers;

    template <class T>
    T& Get() const {
        return *model->GetEntityComponent<T>();
    }
    // The catalog name of the sprite a renderer shows, "-" for none.
    std::string Shows(const std::string& renderer) const;
    // Whether the kit piece's object is active.
    bool KitShown(const std::string& kit) const;
};

FixtureCar BuildFixtureCar(engine::Engine& engine, engine::Transform* parent);

// A game scene with the generation system, a stand-in module system holding a fixture car, and the generation
// configuration tests/fixtures/generation/Truck.json, which a test may change before the scene starts. The
// resources load from a temporary folder; the sprites come from the fixture catalog.
class GenerationScene : public testing_support::HeadlessEngine {
protected:
    GenerationScene();

    // Writes the configuration (changed by `edit`) as Generation/Truck.json and starts the scene.
    void Start(const std::function<void(nlohmann::json&)>& edit = {});
    // The scene with the given path table and the car `makeCar` builds under the scene's root.
    void StartScene(std::shared_ptr<const game::PathResources> paths,
                    const std::function<game::EntityBaseModel*(engine::Transform& parent)>& makeCar);
    // A new engine for the next case of a table, with nothing left of the last one but the folder.
    void NextScene();
    // The path PathResources gives the truck; empty for no row.
    std::string truckPath = "Generation/Truck";

    game::GenerationSystem& System() const { return *_system; }
    game::MConfig& Configs() const { return *_configs; }

    testing_support::TempDir dir;
    FixtureCar car;

private:
    game::GenerationSystem* _system = nullptr;
    game::MConfig* _configs = nullptr;
};

}  // namespace generation_test
