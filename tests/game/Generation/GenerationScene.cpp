/*
 * Builds the truck that the generation tests dress, and the scene that runs them. Builder creates
 * sprite renderers and files their pointers under string keys in the FixtureCar, so a test can
 * later ask by key what a renderer shows. Start writes the configuration into the temporary
 * folder, points resources and sprites at their folders and hands StartScene a callback that
 * builds the car. StartScene wires data, systems and car under an inactive scene and activates it
 * last. For a second scene in one test, call NextScene first, then Start.
 */
#include "GenerationScene.h"

#include <filesystem>
#include <fstream>

#include "engine/Render/SpriteCatalog.h"
#include "engine/Services/ResourceService.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

using namespace engine;
using namespace game;

namespace generation_test {

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(GARAGE_TEST_FIXTURES) / "generation";

// Keeps references to the engine and to the car being filled, so it must not outlive either;
// BuildFixtureCar uses it as a local beside the car.
class Builder {
public:
    Builder(Engine& engine, FixtureCar& car) : _engine(engine), _car(car) {}

    SpriteRenderer& Sprite(const std::string& key, Transform& parent, const char* sprite) {
        // The object is named by what follows the last slash: "View/Corpys" becomes "Corpys".
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so "Dirt" stays whole.
        std::string name = key.substr(key.rfind('/') + 1);
        auto& renderer = _engine.CreateGameObject(name, &parent).AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite ? SpriteCatalog::Of(_engine).Get(sprite) : nullptr);
        // A repeated key would replace the earlier pointer without notice. The view prefix that
        // Parts adds keeps the two bodies apart, as "Default/Corpys" and "View/Corpys".
        _car.renderers[key] = &renderer;
        return renderer;
    }

    std::vector<EChangeDefaultItem> Parts(const std::string& view, Transform& parent) {
        std::vector<EChangeDefaultItem> items;
        const std::pair<EntityItemType, const char*> parts[] = {{EntityItemType::Corpys, "t_body_yellow"},
                                                                {EntityItemType::Window, "t_window"},
                                                                {EntityItemType::Wheel_left, "t_wheel"}};
        for (auto [type, sprite] : parts) {
            EChangeDefaultItem item;
            item.ItemType = type;
            // The stations listed for a part match the rows in Targets: the body belongs to both
            // the wash and the corrosion station, the window and the wheel to one each.
            item.TypeSelectModule = type == EntityItemType::Corpys
                                        ? std::vector{ModuleType::WashModule, ModuleType::EliminationCorrosionModule}
                                    : type == EntityItemType::Window ? std::vector{ModuleType::WindShieldModule}
                                                                     : std::vector{ModuleType::RemoveModule};
            item.ItemSprite = &Sprite(view + "/" + EnumName(type), parent, sprite);
            item.ItemObject = &item.ItemSprite->GetGameObject();
            items.push_back(item);
        }
        return items;
    }

    void Targets(EScanningBrokenItemListComponent& scanning, Transform& parent) {
        const std::pair<ModuleType, std::pair<EntityItemType, EntityChangeItemType>> targets[] = {
            {ModuleType::WashModule, {EntityItemType::Corpys, EntityChangeItemType::Dirt}},
            {ModuleType::WindShieldModule, {EntityItemType::Window, EntityChangeItemType::Dirt}},
            {ModuleType::RemoveModule, {EntityItemType::Wheel_left, EntityChangeItemType::Broken}},
            {ModuleType::EliminationCorrosionModule, {EntityItemType::Corpys, EntityChangeItemType::Rust}}};
        for (auto [station, look] : targets) {
            ETargetScanningModel target;
            target.ModuleType = station;
            target.ItemType = look.first;
            target.ChangeType = look.second;
            // The Id is the list size before the push, so the rows are numbered 0 to 3 in table
            // order: wash 0, windshield 1, wheel 2, corrosion 3. The tests compare BrokenId with
            // these numbers, so reordering the table changes what they must expect.
            target.Id = static_cast<int>(scanning.Parts.size());
            target.BrokenSprite = &Sprite("Broken_" + EnumName(station), parent, nullptr);
            target.BrokenSprite->GetGameObject().SetActive(false);
            scanning.Parts.push_back(target);
        }
        scanning.CountBroken = 2;
    }

    void BodyKit(ECustomizationObjectsComponent& kit, ESetterEntityComponent& setter, Transform& parent) {
        // King has two pieces and Zmey one, which lets the tests tell a kit of several pieces from
        // a single one.
        for (BodyKitType type : {BodyKitType::Bumper_King, BodyKitType::Roof_King, BodyKitType::Bumper_Zmey}) {
            CustomizationObject piece;
            piece.KitType = type;
            piece.SpriteRenderer = &Sprite("Kit_" + EnumName(type), parent, "t_kit");
            // Starts transparent so that the fade to full alpha can be seen: the alpha test reads
            // 0 before the frame step and 1 after it.
            piece.SpriteRenderer->SetColor(Color{1, 1, 1, 0});
            piece.Parent = &piece.SpriteRenderer->GetGameObject();
            piece.Parent->SetActive(false);
            // The setter receives the renderers of all three pieces, whichever driver is drawn
            // later; the object that KitShown asks about is switched separately.
            setter._visualBodyKit.emplace_back(piece.SpriteRenderer);
            kit.CustomizationObjects.push_back(piece);
        }
    }

private:
    Engine& _engine;
    FixtureCar& _car;
};

}  // namespace

// An unknown key throws std::out_of_range from the map, so a mistyped name fails the test instead
// of reading as "-".
std::string FixtureCar::Shows(const std::string& renderer) const {
    const engine::Sprite* sprite = renderers.at(renderer)->Sprite();
    return sprite ? sprite->Name() : "-";
}

bool FixtureCar::KitShown(const std::string& kit) const {
    return renderers.at("Kit_" + kit)->GetGameObject().ActiveSelf();
}

// The returned struct is a set of plain pointers to objects created in the engine. It owns none of
// them, so it is of use only as long as that engine's scene lives.
FixtureCar BuildFixtureCar(Engine& engine, Transform* parent) {
    FixtureCar car;
    Builder build(engine, car);
    GameObject& root = engine.CreateGameObject("Car", parent);
    Transform& at = root.GetTransform();
    car.model = &root.AddComponent<EntityBaseModel>();
    car.model->EntityType = EntitySelectType::Truck;
    auto& setter = root.AddComponent<ESetterEntityComponent>();
    setter.EntityParent = car.model;
    auto& views = root.AddComponent<ESelectChangeItem>();
    auto& looks = root.AddComponent<EModelChangeComponent>();
    looks._changeItem = &views;
    looks.DefaultElement.DefaultItems = build.Parts("Default", at);
    auto& view = engine.CreateGameObject("WashView", &at).AddComponent<ESelectChangeModel>();
    view.Model.DefaultItems = build.Parts("View", view.GetGameObject().GetTransform());
    views.SelectChangeModel.emplace_back(&view);
    auto& scanning = root.AddComponent<EScanningBrokenItemListComponent>();
    build.Targets(scanning, at);
    auto& palette = root.AddComponent<EColorSelectorComponent>();
    auto& kit = root.AddComponent<ECustomizationObjectsComponent>();
    build.BodyKit(kit, setter, at);
    setter._visualDirt = &build.Sprite("Dirt", at, "t_dirt");
    setter._visualRust = &build.Sprite("Rust", at, "t_rust");
    // The overlays have their sprites from the start but are disabled, so a test reads Enabled,
    // not the sprite name, to learn whether dirt or rust shows.
    setter._visualDirt->SetEnabled(false);
    setter._visualRust->SetEnabled(false);
    setter._washWindowCorpus = &build.Sprite("WashWindow", at, "t_wash_yellow");
    setter._washRadiatorCorpus = &build.Sprite("WashRadiator", at, "t_radiator_view");
    setter._removableBackgroundElementCorpus = &build.Sprite("Removable", at, "t_removable_yellow");
    GameObject& skeleton = engine.CreateGameObject("SpineModel", &at);
    car.skins = &skeleton.AddComponent<RecordingSkins>();
    auto& launcher = skeleton.AddComponent<LauncherSkeletonAnimation>();
    // The launcher gets the recorder as its skin provider, so skin changes made through it end up
    // as strings in car.skins->calls.
    launcher.SkinProvider = car.skins;
    auto& spine = root.AddComponent<ESpineComponent>();
    spine.LauncherAnimation = &launcher;
    auto& provider = root.AddComponent<EntityCProvider>();
    car.model->ComponentProvider = &provider;
    // Holds the components that the tests fetch with FixtureCar::Get, which dereferences the
    // result without a null check. A new component that tests should reach belongs in this list
    // too.
    provider.Components = {&setter, &looks, &views, &scanning, &palette, &kit, &spine};
    return car;
}

GenerationScene::GenerationScene() {
    // Runs once per fixture, since NextScene keeps the folder. copy_file without options throws if
    // the target already exists.
    std::filesystem::copy_file(std::filesystem::path(GARAGE_SOURCE_ASSETS) / "ColorLogConfig.json",
                               dir / "ColorLogConfig.json");
}

// The old car's pointers belong to the engine that Restart replaces, so they are cleared here.
// System and Configs must not be used again until the next Start has set them anew.
void GenerationScene::NextScene() {
    Restart();
    car = {};
    log.Clear();
    // Uses up draws that the last case left in the queue; otherwise they would be handed out first
    // and shift the next case's values. Queue new draws after this call, not before.
    auto& random = services.ScriptRandom();
    while (random.Remaining() > 0) random.Range(0, 1000);
}

void GenerationScene::Start(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json config = nlohmann::json::parse(std::ifstream(kFixtures / "Truck.json"));
    if (edit) edit(config);
    std::filesystem::create_directories(dir / "Generation");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. Opening it also truncates, so an earlier case's edited configuration does
    // not linger.
    std::ofstream(dir / "Generation/Truck.json") << config.dump(1);
    Engine().Get<ResourceService>().SetRoot(dir.Path());
    SpriteCatalog::Of(Engine()).SetFolder(kFixtures / "sprites");
    auto paths = std::make_shared<PathResources>();
    // Read here, so a test must set truckPath before Start. The path only fills the table; the
    // file written above is Truck.json whatever it says.
    if (!truckPath.empty()) paths->_pathGenerationModel = {{EntitySelectType::Truck, truckPath}};
    StartScene(paths, [this](Transform& parent) {
        car = BuildFixtureCar(Engine(), &parent);
        return car.model;
    });
}

// The callback runs during this call, after the data objects and the generation system exist, and
// must return a model whose ComponentProvider is set, because Initialize follows at once. The
// scene is activated only when the provider has its data and both systems.
void GenerationScene::StartScene(std::shared_ptr<const PathResources> paths,
                                 const std::function<EntityBaseModel*(Transform& parent)>& makeCar) {
    GameObject& scene = Create("GameScene");
    scene.SetActive(false);
    auto& data = scene.AddComponent<DataModel>();
    auto& mdata = scene.AddComponent<MData>();
    mdata.PathResources = std::move(paths);
    _configs = &scene.AddComponent<MConfig>();
    data.Mdata = &mdata;
    data.Mconfig = _configs;
    _system = BuildGenerationSystem(Engine(), &scene.GetTransform()).GetComponent<GenerationSystem>();
    auto& visits = Create("ModuleSystem", &scene.GetTransform()).AddComponent<FakeVisits>();
    EntityBaseModel* model = makeCar(scene.GetTransform());
    model->Initialize();
    visits.Car = model;
    auto& root = scene.AddComponent<GamePlaySystemProvider>();
    root._data = &data;
    root._systemsList = {_system, &visits};
    scene.SetActive(true);
}

}  // namespace generation_test
