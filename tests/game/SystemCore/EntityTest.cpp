/*
 * Exercises the car entity from four sides: registration of its components, the JSON list of car
 * templates, the sprites a car shows while dirty, broken or repaired, and the switching of its
 * view groups. Cars are assembled in code on a headless engine whose log the tests compare with
 * expected lines. The config tests write a small JSON file to a temporary folder, load it, then
 * ask for templates by type or by a scripted random draw. The sprite tests drive one component and
 * read the result back from the renderers of two views.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// Empty components: registration looks at the class of an instance, so they need no behaviour of
// their own.
class ScanList : public AbstractEntityComponent {};
class Looks : public AbstractEntityComponent {};
// Tells an exact class match from a match through inheritance, because it is a Looks to the
// compiler but has a class of its own at run time.
class LooksSubclass : public Looks {};

// A car root with a component provider listing `components`, all on the root.
template <class... C>
EntityBaseModel& BuildCar(Engine& e, EntitySelectType type, bool twice = false) {
    GameObject& root = e.CreateGameObject("Car");
    auto& car = root.AddComponent<EntityBaseModel>();
    car.EntityType = type;
    auto& provider = root.AddComponent<EntityCProvider>();
    // Initialize is called on the model, so the model must know its provider before a test makes
    // that call.
    car.ComponentProvider = &provider;
    (provider.Components.emplace_back(&root.AddComponent<C>()), ...);
    // Lists the first component a second time at the end. For ScanList and Looks the list becomes
    // ScanList, Looks, ScanList, so the clash comes after both classes are registered.
    if (twice) provider.Components.emplace_back(provider.Components.front());
    return car;
}

class CarEntity : public testing_support::HeadlessEngine {};

TEST_F(CarEntity, RegistersComponentsUnderTheirExactClass) {
    EntityBaseModel& car = BuildCar<ScanList, LooksSubclass>(Engine(), EntitySelectType::Truck);
    // Building the car registers nothing by itself; the lookups below depend on this call.
    car.Initialize();
    EXPECT_NE(car.GetEntityComponent<ScanList>(), nullptr);
    EXPECT_NE(car.GetEntityComponent<LooksSubclass>(), nullptr);
    EXPECT_EQ(car.GetEntityComponent<Looks>(), nullptr);  // a base class finds nothing
    EXPECT_EQ(car.GetEntityComponent<EModelChangeComponent>(), nullptr);
}

TEST_F(CarEntity, ASecondComponentOfOneClassFailsTheInitialisation) {
    EntityBaseModel& car = BuildCar<ScanList, Looks>(Engine(), EntitySelectType::Truck, true);
    EXPECT_THROW(car.Initialize(), std::runtime_error);
    auto texts = log.Texts();
    // The separator and the error are the whole log: the two registrations that succeeded before
    // the clash write nothing.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "<color=silver>==============================</color>");
    EXPECT_EQ(texts[1],
              "<color=red>Initialize error. Name Car : Error Components: an instance of "
              "(anonymous namespace)::ScanList is already registered</color>");
    EXPECT_NE(car.GetEntityComponent<Looks>(), nullptr);  // what came before the duplicate stays registered
}

// Car templates of the config tests: each builds a root declaring its own car type.
void RegisterTemplate(const std::string& name, EntitySelectType type) {
    // The type is captured by value because the builder runs long after this function has
    // returned. The car type is set inside the builder, so it can be learned only from a built car
    // and not from the template's name.
    Templates::Register(name, [type](Engine& e) -> GameObject& { return BuildCar<ScanList>(e, type).GetGameObject(); });
}

// Gives each test a resource folder of its own with four registered templates, three that build
// proper cars and one that does not.
class CarConfig : public testing_support::HeadlessEngine {
protected:
    CarConfig() {
        RegisterTemplate("TestCar_Passenger", EntitySelectType::PassengerCar);
        RegisterTemplate("TestCar_Truck", EntitySelectType::Truck);
        RegisterTemplate("TestCar_Minivan", EntitySelectType::Minivan);
        // This root is a bare object without an EntityBaseModel, for the case in which a template
        // exists but is not a car.
        Templates::Register("TestCar_NoModel",
                            [](engine::Engine& e) -> GameObject& { return e.CreateGameObject("Crate"); });
        // The resource root moves to the temporary folder, so the colour table has to be there
        // too. The expected log lines with colour tags depend on it.
        std::filesystem::copy_file(std::filesystem::path(GARAGE_SOURCE_ASSETS) / "ColorLogConfig.json",
                                   dir / "ColorLogConfig.json");
        Engine().Get<ResourceService>().SetRoot(dir.Path());
    }
    // Wraps the rows in a complete document and loads it under the same resource name each time.
    // An empty string gives a valid document with an empty list.
    std::shared_ptr<const EntityConfig> Load(const std::string& rows) {
        dir.Write("EntityConfig.json", "{\"EntityCollection\": [" + rows + "]}");
        // A copy cached by an earlier load would hide the file just written. The rejection test
        // loads five different texts under this one name.
        Engine().Get<ResourceService>().Unload("EntityConfig");
        return Resources::Load<EntityConfig>("EntityConfig");
    }
    // Takes plain text and not the enum, so a test can also write a type that does not exist, such
    // as "Bus".
    static std::string Row(const char* type, const char* entity) {
        return std::string("{\"Type\": \"") + type + "\", \"Entity\": \"" + entity + "\"}";
    }

    testing_support::TempDir dir;
};

// The row's Type and the template's own car type disagree on purpose: the random draw goes by the template.
TEST_F(CarConfig, ReadsEachTemplatesOwnCarTypeAndLeavesNoProbeBehind) {
    // Rows 0 and 1 have their types crossed, so a loader that copied Type into Entity.EntityType
    // would fail below. Row 2 agrees with its template.
    auto config = Load(Row("Truck", "TestCar_Passenger") + "," + Row("PassengerCar", "TestCar_Truck") + "," +
                       Row("Minivan", "TestCar_Minivan"));
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->EntityCollection.size(), 3u);
    EXPECT_EQ(config->EntityCollection[0].Type, EntitySelectType::Truck);
    EXPECT_EQ(config->EntityCollection[0].Entity.Name, "TestCar_Passenger");
    EXPECT_EQ(config->EntityCollection[0].Entity.EntityType, EntitySelectType::PassengerCar);
    EXPECT_EQ(config->EntityCollection[1].Entity.EntityType, EntitySelectType::Truck);
    // Learning a template's car type means building the car. One frame passes before the count, so
    // that objects whose destruction waits for the end of a frame are gone by then.
    Step();
    EXPECT_EQ(Engine().ActiveScene().Roots().size(), 0u);
}

TEST_F(CarConfig, RejectsWhatTheDrawCannotUseWithTheFieldAndTheRule) {
    struct Case {
        std::string rows;
        std::string problem;
    };
    // Each case breaks one rule, and the expected text names the place as a path with a zero-based
    // row number: the unknown template in the second row is reported at
    // /EntityCollection/1/Entity.
    const std::vector<Case> cases = {
        {Row("Bus", "TestCar_Truck") + "," + Row("PassengerCar", "TestCar_Passenger"),
         "at /EntityCollection/0/Type: \"Bus\" is not an EntitySelectType"},
        {Row("Truck", "TestCar_Truck") + "," + Row("PassengerCar", "NoSuchCar"),
         "at /EntityCollection/1/Entity: no template is registered under the name \"NoSuchCar\""},
        {Row("Truck", "TestCar_NoModel") + "," + Row("PassengerCar", "TestCar_Passenger"),
         "at /EntityCollection/0/Entity: the root of the template \"TestCar_NoModel\" has no EntityBaseModel"},
        {"", "at /EntityCollection: no car template is listed"},
        // Two rows of different Type, but both templates are trucks: a car of another type could never be drawn.
        {Row("Truck", "TestCar_Truck") + "," + Row("PassengerCar", "TestCar_Truck"),
         "at /EntityCollection: the templates are all of one car type; a car of another type than the last could "
         "never be drawn"},
    };
    for (const Case& c : cases) {
        // Without this, the errors of earlier cases would still be in the log and the count of one
        // below would fail from the second case on.
        log.Clear();
        // A single bad row rejects the whole config, even when the other row is good.
        EXPECT_EQ(Load(c.rows), nullptr) << c.rows;
        auto errors = log.Texts(LogLevel::Error);
        // An ASSERT, because errors[0] is read next and would be out of range with an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.rows;
        EXPECT_EQ(errors[0], "Resource " + (dir / "EntityConfig.json").string() + ": " + c.problem);
    }
}

TEST_F(CarConfig, RandomTemplateDiffersFromTheExcludedTypeByTheTemplatesOwnType) {
    // By row Type, excluding trucks would leave rows 1 and 2; by the template's own type it leaves
    // rows 0 and 2. The first draw below tells the two rules apart.
    auto config = Load(Row("Truck", "TestCar_Passenger") + "," + Row("PassengerCar", "TestCar_Truck") + "," +
                       Row("Minivan", "TestCar_Minivan"));
    ASSERT_NE(config, nullptr);
    // Excluding trucks leaves rows 0 and 2; None draws over all three rows.
    services.ScriptRandom().QueueInt(0).QueueInt(1).QueueInt(1);
    // The queued numbers are positions in the filtered list. With trucks out that list is rows 0
    // and 2, so 0 gives the passenger car and 1 gives the minivan. Under None the list is rows 0,
    // 1 and 2, so the same 1 gives the truck.
    EXPECT_EQ(config->GetRandomEntity(static_cast<int>(EntitySelectType::Truck))->Name, "TestCar_Passenger");
    EXPECT_EQ(config->GetRandomEntity(static_cast<int>(EntitySelectType::Truck))->Name, "TestCar_Minivan");
    EXPECT_EQ(config->GetRandomEntity(static_cast<int>(EntitySelectType::None))->Name, "TestCar_Truck");
    // Three calls used up three queued numbers, so a call draws once and does not draw again until
    // the type fits.
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
    EXPECT_TRUE(log.Texts().empty());
}

// A config made in code that cannot satisfy the draw ends at once, without drawing.
TEST_F(CarConfig, RandomTemplateWithNothingEligibleGivesNothing) {
    // Filling the collection directly bypasses the loader, which would have refused a list with
    // one car type. GetRandomEntity therefore has to cope with an empty choice itself.
    EntityConfig config;
    config.EntityCollection = {{EntitySelectType::Truck, {"TestCar_Truck", EntitySelectType::Truck}}};
    // Switches to the scripted random without queueing a number, so there is no prepared value for
    // a draw to take.
    services.ScriptRandom();
    EXPECT_EQ(config.GetRandomEntity(static_cast<int>(EntitySelectType::Truck)), nullptr);
    EXPECT_TRUE(log.Contains("No entity of another type than Truck"));
    // An empty collection gives null as well, even with no type excluded.
    EXPECT_EQ(EntityConfig().GetRandomEntity(static_cast<int>(EntitySelectType::None)), nullptr);
}

TEST_F(CarConfig, EntityByTypeTakesTheFirstRowOfThatTypeAndReportsIt) {
    // Two rows have the Type Truck, and the second one's template is really a passenger car. Here
    // the row's Type decides and the first match wins, unlike the random draw, which goes by the
    // template.
    auto config = Load(Row("Truck", "TestCar_Truck") + "," + Row("Truck", "TestCar_Passenger") + "," +
                       Row("Minivan", "TestCar_Minivan"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetEntity(static_cast<int>(EntitySelectType::Truck))->Name, "TestCar_Truck");
    EXPECT_EQ(config->GetEntity(static_cast<int>(EntitySelectType::SportCar)), nullptr);
    // The argument is a plain int, so a number without a matching row must be handled too. The log
    // shows it as 7, where SportCar is shown by name.
    EXPECT_EQ(config->GetEntity(7), nullptr);
    // Each of the three lookups writes a separator and then one line, lime for a hit and red for a
    // miss, which makes six lines in call order.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "<color=silver>==============================</color>",
                               "<color=lime>Entity select Truck</color>",
                               "<color=silver>==============================</color>",
                               "<color=red>Null entity id SportCar</color>",
                               "<color=silver>==============================</color>",
                               "<color=red>Null entity id 7</color>",
                           }));
}

// A car with a default view and a body-wash view, each holding the body, the left wheel (whose broken look is a
// smoke effect) and the window, in the same order.
class CarLooks : public testing_support::HeadlessEngine {
protected:
    // Keeps the model handed to the component under test next to direct pointers to the scene
    // objects it refers to. Tests can then read what is shown without asking that component.
    struct View {
        EChangeDefaltModel model;
        SpriteRenderer* body;
        SpriteRenderer* wheel;
        SpriteRenderer* window;
        ParticleSystem* smoke;
    };

    // Builds both views with the same parts but registers them differently: the default one goes
    // straight into DefaultElement, the wash one into the list of station views under its module
    // type. No sprite is set here, so tests dress the car first.
    CarLooks() {
        GameObject& root = Create("Car");
        looks = &root.AddComponent<EModelChangeComponent>();
        auto& views = root.AddComponent<ESelectChangeItem>();
        looks->_changeItem = &views;
        View main = MakeView(root, "Default");
        looks->DefaultElement = main.model;
        defaultView = main;
        washView = MakeView(root, "Wash");
        auto& wash = Create("WashView", &root.GetTransform()).AddComponent<ESelectChangeModel>();
        wash.Type = ModuleType::WashModule;
        wash.Model = washView.model;
        views.SelectChangeModel.emplace_back(&wash);
    }

    // Creates the parent and its parts and describes them in the model. The returned pointers
    // refer to objects held by the scene, so they stay usable after the View is returned by value.
    View MakeView(GameObject& root, const std::string& name) {
        GameObject& parent = Create(name, &root.GetTransform());
        View v{};
        v.model.ParentObject = &parent;
        // Adds one part to the scene and to DefaultItems in the same step, so the order of the
        // calls below becomes the order of the items. The list in repairedBy names the stations
        // that restore the part.
        auto part = [&](const char* n, EntityItemType type, std::vector<ModuleType> repairedBy) -> SpriteRenderer& {
            auto& renderer = Create(n, &parent.GetTransform()).AddComponent<SpriteRenderer>();
            EChangeDefaultItem item;
            item.ItemType = type;
            item.TypeSelectModule = std::move(repairedBy);
            item.ItemObject = &renderer.GetGameObject();
            item.ItemSprite = &renderer;
            v.model.DefaultItems.push_back(item);
            return renderer;
        };
        // The wash station is listed twice on purpose or not, the result must be the same: one
        // wash brings the body back.
        v.body = &part("Body", EntityItemType::Corpys, {ModuleType::WashModule, ModuleType::WashModule});
        v.wheel = &part("Wheel", EntityItemType::Wheel_left, {ModuleType::RemoveModule});
        v.window = &part("Window", EntityItemType::Window, {ModuleType::WindShieldModule});
        GameObject& smoke = Create("Smoke", &parent.GetTransform());
        // Switched off before use, because Describe reports smoke by the object's active flag and
        // a fresh car must show none.
        smoke.SetActive(false);
        v.smoke = &smoke.AddComponent<ParticleSystem>();
        // Index 1 is the wheel, as the second part added above. Changing the order of those calls
        // would give the smoke to another part.
        v.model.DefaultItems[1].IsUsedParticle = true;
        v.model.DefaultItems[1].ParticleEffects = v.smoke;
        return v;
    }

    static const Sprite* S(const char* name) { return SpriteCatalog::Find(name); }
    // A renderer without a sprite gives "-", so an undressed part is visible in a failed
    // comparison and is not dereferenced.
    static std::string Name(const SpriteRenderer* r) { return r->Sprite() ? r->Sprite()->Name() : "-"; }
    // Gives body, wheel and window in this order, with " smoke" added while the effect's object is
    // active.
    static std::string Describe(const View& v) {
        return Name(v.body) + " " + Name(v.wheel) + " " + Name(v.window) +
               (v.smoke->GetGameObject().ActiveSelf() ? " smoke" : "");
    }
    // Both views, default first.
    std::string Seen() const { return Describe(defaultView) + " | " + Describe(washView); }

    // Only the body sprite varies between tests, so a repaint shows up as a change of one word in
    // the text.
    std::vector<GeneratedDefaultSettingsEntity> Defaults(const char* body) const {
        return {{EntityItemType::Corpys, S(body)},
                {EntityItemType::Wheel_left, S("spine_car_wheel")},
                {EntityItemType::Window, S("spine_car_window")}};
    }
    // Dirt on the body brings window dirt (windshield station) along; a broken wheel smokes.
    static std::vector<EChangeItemModel> BrokenLooks() {
        // The dirt has two further parts with their own stations. The window exists in both views,
        // while neither view has a Suitccase part; that entry must be passed over without an
        // error.
        EChangeItemSettings dirt{EntityItemType::Corpys, S("spine_car_dirt"), {}};
        dirt.SubItem = {{ModuleType::WindShieldModule, EntityItemType::Window, S("spine_car_window_dirt")},
                        {ModuleType::WashModule, EntityItemType::Suitccase, S("spine_car_corrosy")}};
        // This sprite is never expected on the wheel: the part is marked IsUsedParticle, so
        // breaking it turns on the smoke and leaves its sprite alone.
        EChangeItemSettings wheel{EntityItemType::Wheel_left, S("spine_car_corrosy"), {}};
        return {{EntityChangeItemType::Dirt, {dirt}}, {EntityChangeItemType::Broken, {wheel}}};
    }

    EModelChangeComponent* looks;
    View defaultView;
    View washView;
};

TEST_F(CarLooks, DressedBrokenAndRepairedAcrossViews) {
    // Hides the fixture's own Step inside this test, so no frames are stepped here and the looks
    // must change within the calls themselves.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string seen;
    };
    // The steps build on one another: each starts from the looks the previous one left, so they
    // cannot be reordered or run alone. The expected text gives the default view, a bar, then the
    // wash view.
    const std::vector<Step> steps = {
        {"dressed", [&] { looks->SetDefaultElement(Defaults("spine_car_body_blue"), false); },
         "spine_car_body_blue spine_car_wheel spine_car_window | spine_car_body_blue spine_car_wheel spine_car_window"},
        {"dirty body, default view only",
         [&] {
             // Hands over the set of broken looks once; the later steps choose from it by kind and
             // part. This call alone changes no sprite, and the ChangeModel after it without a
             // view touches the default view only.
             looks->SetChangeModel(BrokenLooks());
             looks->ChangeModel(EntityChangeItemType::Dirt, EntityItemType::Corpys);
         },
         "spine_car_dirt spine_car_wheel spine_car_window_dirt | spine_car_body_blue spine_car_wheel spine_car_window"},
        {"broken wheel keeps its sprite and smokes",
         [&] { looks->ChangeModel(EntityChangeItemType::Broken, EntityItemType::Wheel_left); },
         "spine_car_dirt spine_car_wheel spine_car_window_dirt smoke | "
         "spine_car_body_blue spine_car_wheel spine_car_window"},
        {"dirt shown in the wash view",
         [&] { looks->ChangeModel(EntityChangeItemType::Dirt, EntityItemType::Corpys, washView.model); },
         "spine_car_dirt spine_car_wheel spine_car_window_dirt smoke | "
         "spine_car_dirt spine_car_wheel spine_car_window_dirt"},
        {"a station no part lists changes nothing", [&] { looks->ChangeCompleteModule(ModuleType::PaintModule); },
         "spine_car_dirt spine_car_wheel spine_car_window_dirt smoke | "
         "spine_car_dirt spine_car_wheel spine_car_window_dirt"},
        {"washed: the body is back in every view, the window waits for its own station",
         [&] { looks->ChangeCompleteModule(ModuleType::WashModule); },
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt smoke | "
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt"},
        {"wheel repaired: the smoke goes", [&] { looks->ChangeCompleteModule(ModuleType::RemoveModule); },
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt | "
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt"},
        {"repainted red: stored, not shown", [&] { looks->SetDefaultElement(Defaults("spine_car_body_red"), true); },
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt | "
         "spine_car_body_blue spine_car_wheel spine_car_window_dirt"},
        {"windshield and wash done after the new colour",
         [&] {
             // Repairs read the stored defaults at the moment they run. The red stored in the step
             // before therefore appears when the wash restores the body, while the window gets its
             // clean sprite from the windshield station.
             looks->ChangeCompleteModule(ModuleType::WindShieldModule);
             looks->ChangeCompleteModule(ModuleType::WashModule);
         },
         "spine_car_body_red spine_car_wheel spine_car_window | spine_car_body_red spine_car_wheel spine_car_window"},
    };
    for (const Step& s : steps) {
        s.act();
        // An EXPECT lets the later steps run after a mismatch; as they build on each other, look
        // at the first failure and its step name.
        EXPECT_EQ(Seen(), s.seen) << s.what;
    }
    // Also covers the Suitccase entry of the dirt, which has no part in either view.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(CarLooks, BrokenLookForOneStationAppliesOnlyItsFurtherParts) {
    looks->SetDefaultElement(Defaults("spine_car_body_blue"), false);
    looks->SetChangeModel(BrokenLooks());
    // The body takes its dirt whatever the station. Of the further parts only the wash entry
    // qualifies, and that is the Suitccase no view has, so the window stays clean.
    looks->ChangeModel(ModuleType::WashModule, EntityChangeItemType::Dirt, EntityItemType::Corpys);
    EXPECT_EQ(Describe(defaultView), "spine_car_dirt spine_car_wheel spine_car_window");
    // Now the windshield entry qualifies and the window gets dirty; the body already was.
    looks->ChangeModel(ModuleType::WindShieldModule, EntityChangeItemType::Dirt, EntityItemType::Corpys);
    EXPECT_EQ(Describe(defaultView), "spine_car_dirt spine_car_wheel spine_car_window_dirt");
}

TEST_F(CarLooks, AKindWithoutLooksIsLoggedAndAPartWithoutALookChangesNothing) {
    looks->SetDefaultElement(Defaults("spine_car_body_blue"), false);
    looks->SetChangeModel(BrokenLooks());
    // BrokenLooks has Dirt and Broken but no Rust, so the kind itself is missing and that is
    // logged.
    looks->ChangeModel(EntityChangeItemType::Rust, EntityItemType::Corpys);
    // The kind Dirt exists but has no look for the engine; this is passed over silently, which is
    // why one error is expected below and not two.
    looks->ChangeModel(EntityChangeItemType::Dirt, EntityItemType::Engine);
    EXPECT_EQ(
        Seen(),
        "spine_car_body_blue spine_car_wheel spine_car_window | spine_car_body_blue spine_car_wheel spine_car_window");
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"EntityChangeItemType null:  Rust"}));
}

TEST_F(CarLooks, StationViewsAreFoundByType) {
    ESelectChangeItem* views = looks->_changeItem.Get();
    // Not parented to the car and with its Type left unset. The lookup goes through the
    // SelectChangeModel list, not the object tree, and still has to return the first entry for the
    // wash station.
    auto& second = Create("WashView2").AddComponent<ESelectChangeModel>();
    views->SelectChangeModel.emplace_back(&second);
    EXPECT_EQ(views->GetModel(ModuleType::WashModule), views->SelectChangeModel[0].Get());
    // A station without a view of its own gives null, which callers have to expect.
    EXPECT_EQ(views->GetModel(ModuleType::EngineModule), nullptr);
}

class CarGroups : public testing_support::HeadlessEngine {};

TEST_F(CarGroups, ShowingAGroupHidesTheOtherViewsAndTheSkeletalCarButNotTheJackGroups) {
    auto& groups = Create("Car").AddComponent<ESelectParentElementComponent>();
    std::vector<std::pair<EParentElementModel*, GameObject*>> all;
    int n = 0;
    // The order fixes the digits in the expected string below: position 0 is the default view,
    // positions 8 and 9 are the jack target and the removable wheel.
    for (EParentElementModel* g :
         {&groups.DefaultElement, &groups.TargetDragModelElement, &groups.RemovebleDragModelElement,
          &groups.BrokenPartsModelElement, &groups.ScaningPartsModelElement, &groups.WindShieldModelElement,
          &groups.RadiatorModelElement, &groups.EngineModelElement, &groups.TargetJackModelElement,
          &groups.RemovableWheelModelElement}) {
        GameObject& root = Create("Group" + std::to_string(n++));
        g->ParentObject = &root;
        // One child per group is enough to tell hiding a group's parent from hiding its children.
        g->ChildElements = {{0, &Create("Child", &root.GetTransform())}};
        all.emplace_back(g, &root);
    }
    GameObject& spine = Create("Spine");
    groups.SpineModel = &spine;

    groups.EnableModelElement(groups.DefaultElement);
    std::string active;
    // Reads the flag of the group's own root, one digit per group in list order.
    for (auto& [group, root] : all) active += root->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(active, "1000000011");  // only the default view, and the jack-target and removable-wheel groups
    EXPECT_FALSE(spine.ActiveSelf());

    // DisableAllElement works on the children and leaves the parent alone. The engine group's
    // parent was already off, so this group cannot prove the second half; the default group below,
    // whose parent is on, does.
    groups.DisableAllElement(groups.EngineModelElement);
    EXPECT_FALSE(groups.EngineModelElement.ChildElements[0].Element->ActiveSelf());
    EXPECT_FALSE(groups.EngineModelElement.ParentObject->ActiveSelf());  // it was hidden before, and stays so
    groups.DisableAllElement(groups.DefaultElement);
    EXPECT_TRUE(groups.DefaultElement.ParentObject->ActiveSelf());
    EXPECT_FALSE(groups.DefaultElement.ChildElements[0].Element->ActiveSelf());
}

}  // namespace
