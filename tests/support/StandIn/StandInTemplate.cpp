/*
 * Builds and registers one template for each station type in a fixed list. A template is a stage
 * root with a tag sprite and a button sprite, and the button is linked to the station component on
 * the root, which is how a tap reaches the station.
 */
#include "support/StandIn/StandInTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/BoxCollider2D.h"
#include "game/visit/StageTemplate.h"
#include "support/StandIn/StandInDoneButton.h"
#include "support/StandIn/StandInStation.h"

namespace game {

namespace {

// A type added here also needs a sprite "visit_hub_<ModuleType>", since the tag's picture name is
// made from the type.
constexpr ModuleType kStations[] = {
    ModuleType::WashModule,
    ModuleType::PuzzleModule,
    ModuleType::WindShieldModule,
    ModuleType::WashRadiatorModule,
    ModuleType::DerustModule,
    ModuleType::PaintModule,
    ModuleType::EliminationCorrosionModule,
    ModuleType::EngineModule,
    ModuleType::RemoveModule,
    ModuleType::InflatingModule,
};

// The same y as StandInStation::CarAt and an x 5.5 greater (3.5 against -2), which keeps the
// button beside the car; the tag has the car's x.
constexpr engine::Vec3 kDoneAt{3.5f, -3.45f, 0};
constexpr engine::Vec3 kTagAt{-2, -1.6f, 0};
constexpr float kTagScale = 2.5f;
constexpr int kOrder = 80;

}  // namespace

std::string StandInTemplateName(ModuleType type) {
    return "StandIn_" + engine::EnumName(type);
}

engine::GameObject& BuildStandIn(engine::Engine& engine, ModuleType type) {
    auto& station = BuildStageRoot<StandInStation>(engine, StandInTemplateName(type), type);
    engine::Transform& root = station.GetTransform();
    // The icon's tag, large enough to read.
    AddStageSprite(engine, "Tag", root, kTagAt, "visit_hub_" + engine::EnumName(type), kOrder)
        .GetTransform()
        .SetLocalScale({kTagScale, kTagScale, 1});
    engine::SpriteRenderer& done = AddStageSprite(engine, "Done", root, kDoneAt, "visit_standin_done", kOrder);
    auto& collider = done.GetGameObject().AddComponent<engine::BoxCollider2D>();
    collider.SetSize({2.4f, 1.1f});
    // The link is a weak reference, so the button does not keep its station alive.
    done.GetGameObject().AddComponent<StandInDoneButton>()._station = &station;
    return station.GetGameObject();
}

void RegisterStandInTemplates() {
    for (ModuleType type : kStations) {
        // The type is captured by value because the builder can run after the loop variable is
        // gone.
        engine::Templates::Register(StandInTemplateName(type),
                                    [type](engine::Engine& e) -> engine::GameObject& { return BuildStandIn(e, type); });
    }
}

}  // namespace game
