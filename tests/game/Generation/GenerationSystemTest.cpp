/*
 * Checks how the generation system dresses the fixture truck from scripted random draws and a JSON
 * configuration. A typical test queues the draws, calls Start, then GenerationEntity, and reads
 * the result from the car's components, renderers and recorded skin calls. The draws are taken in
 * the order broken set, colour, driver, so the queue must follow it. Tests that loop over cases
 * call NextScene before queueing, because it empties the queue and replaces the engine. Several
 * tests also check that no draw is left over, which pins the number of draws made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenerationScene.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"

using namespace engine;
using namespace game;
using generation_test::GenerationScene;

namespace {

using Strings = std::vector<std::string>;

class Generation : public GenerationScene {
protected:
    ESetterEntityComponent& Setter() const { return car.Get<ESetterEntityComponent>(); }
    // The intact sprites stored for the part in the default view and in the station view.
    Strings StoredDefaults(EntityItemType type) const {
        // The result has the default view's name first and the station view's second, since Parts
        // lists each type once per view. "-" marks a part with no stored sprite.
        Strings out;
        for (const auto* items : {&car.Get<EModelChangeComponent>().DefaultElement.DefaultItems,
                                  &car.Get<ESelectChangeItem>().SelectChangeModel[0]->Model.DefaultItems}) {
            for (const EChangeDefaultItem& item : *items) {
                if (item.ItemType == type) out.push_back(item.DefaultSprite ? item.DefaultSprite->Name() : "-");
            }
        }
        return out;
    }
};

TEST_F(Generation, InitialisesWithItsReport) {
    Start();
    // Read by index, so these must be the first three lines logged, in this order. The trailing
    // space belongs to the text.
    EXPECT_EQ(log.Texts()[0], "Initialize GenerationSystem ");
    EXPECT_EQ(log.Texts()[1], "<color=silver>==============================</color>");
    EXPECT_EQ(log.Texts()[2], "<color=lime>Module all ready</color>");
}

// One visit per row: the draws (broken set, colour, driver) decide every look of the car. Broken looks show in the
// default view only; the station view shows the intact parts of the colour.
TEST_F(Generation, DressesTheCarFromItsDraws) {
    // The first three numbers are the queued draws. For the set, 0 breaks wash and windshield, 1
    // wheel and corrosion; for the colour, 0 is Blue and 1 Red; for the driver, 0 is King and 1
    // Zmey.
    struct Case {
        int set, colour, driver;
        std::vector<ModuleType> stations;
        EntityColorType colourType;
        EntityCharacterType driverType;
        std::vector<int> brokenIds;
        Strings defaultView, stationView;  // body, window, wheel
        bool dirt, rust;
        Strings kit;  // pieces shown
        Strings skins;
    };
    // In the first row, draws 0, 1, 1 break targets 0 and 1, so the red body and the window turn
    // dirty while the wheel stays intact. In the second, 1, 0, 0 break targets 2 and 3: the wheel
    // goes flat and the body rusts, with a rust sprite that carries no colour in its name. Skins
    // come in the order driver, colour, condition, and the broken wheel adds none.
    const std::vector<Case> cases = {
        {0,
         1,
         1,
         {ModuleType::WashModule, ModuleType::WindShieldModule},
         EntityColorType::Red,
         EntityCharacterType::Zmey,
         {0, 1},
         {"t_body_red_dirt", "t_window_dirt", "t_wheel"},
         {"t_body_red", "t_window", "t_wheel"},
         true,
         false,
         {"Bumper_Zmey"},
         {"SetMixSkin User/Zmey", "SetMixSkin Car_4/Red", "SetMixSkin Dirt/Dirt_Car_4",
          "SetMixSkin Window/Dirt_Car_4_W"}},
        {1,
         0,
         0,
         {ModuleType::RemoveModule, ModuleType::EliminationCorrosionModule},
         EntityColorType::Blue,
         EntityCharacterType::King,
         {2, 3},
         {"t_body_rust", "t_window", "t_wheel_flat"},
         {"t_body_blue", "t_window", "t_wheel"},
         false,
         true,
         {"Bumper_King", "Roof_King"},
         {"SetMixSkin User/King", "SetMixSkin Car_4/Blue", "SetMixSkin Corrosy/Corrosy_Car_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        NextScene();
        services.ScriptRandom().QueueInt(c.set).QueueInt(c.colour).QueueInt(c.driver);
        Start();
        System().GenerationEntity(EntitySelectType::Truck);

        EXPECT_NE(Configs().GenerationConfig, nullptr);
        EXPECT_EQ(Setter().BrokenSelectModuleType, c.stations);
        EXPECT_EQ(Setter().ColorType, c.colourType);
        EXPECT_EQ(Setter().CharacterType, c.driverType);
        EXPECT_EQ(car.Get<EScanningBrokenItemListComponent>().BrokenId, c.brokenIds);
        EXPECT_EQ((Strings{car.Shows("Default/Corpys"), car.Shows("Default/Window"), car.Shows("Default/Wheel_left")}),
                  c.defaultView);
        EXPECT_EQ((Strings{car.Shows("View/Corpys"), car.Shows("View/Window"), car.Shows("View/Wheel_left")}),
                  c.stationView);
        EXPECT_EQ(car.renderers.at("Dirt")->Enabled(), c.dirt);
        EXPECT_EQ(car.renderers.at("Rust")->Enabled(), c.rust);
        // Sprite names carry the colour in lower case: Red gives "t_wash_red" and
        // "t_removable_red".
        std::string colour = EnumName(c.colourType);
        for (char& ch : colour) ch = static_cast<char>(std::tolower(ch));
        EXPECT_EQ(car.Shows("WashWindow"), "t_wash_" + colour);
        EXPECT_EQ(car.Shows("Removable"), "t_removable_" + colour);
        EXPECT_EQ(car.Shows("WashRadiator"), "t_radiator_view");  // the scene's sprite stays
        // Collected in the order of this list, so the kit names in a case must follow the same
        // order for the comparison to hold.
        Strings shown;
        for (const char* kit : {"Bumper_King", "Roof_King", "Bumper_Zmey"}) {
            if (car.KitShown(kit)) shown.push_back(kit);
        }
        EXPECT_EQ(shown, c.kit);
        EXPECT_EQ(car.Get<ECustomizationObjectsComponent>().SelectList.size(), c.kit.size());
        // Compares the whole call list, so an extra, missing or reordered skin call fails as well
        // as a wrong name.
        EXPECT_EQ(car.skins->calls, c.skins);
        const auto& palette = car.Get<EColorSelectorComponent>();
        // ASSERT rather than EXPECT, because the next line indexes entry 1 and must not run on a
        // shorter list.
        ASSERT_EQ(palette.PaintSelectColorSettings->size(), 2u);
        EXPECT_EQ((*palette.PaintSelectColorSettings)[1].ColorType, EntityColorType::Red);
        // The first letter of this member's name is a Cyrillic С; typed with a Latin C it is a
        // different name and does not compile.
        EXPECT_EQ(palette.СolorVariants->size(), 2u);
        EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    }
}

// The body-kit sprites come in at full alpha with a fade of no duration, which lands at the next tween update.
TEST_F(Generation, BodyKitSpritesReachFullAlphaAtTheNextFrame) {
    services.ScriptRandom().QueueInt(0).QueueInt(0).QueueInt(0);
    Start();
    System().GenerationEntity(EntitySelectType::Truck);
    // Driver draw 0 is King, so the Zmey bumper is not part of the chosen kit. It still goes from
    // alpha 0 to 1, which shows that the fade covers all the kit sprites.
    EXPECT_EQ(car.renderers.at("Kit_Bumper_Zmey")->GetColor().a, 0);
    Step();
    for (const char* kit : {"Kit_Bumper_King", "Kit_Roof_King", "Kit_Bumper_Zmey"}) {
        EXPECT_EQ(car.renderers.at(kit)->GetColor().a, 1) << kit;
    }
}

// The paint station's new colour changes what later repairs restore and the wash and removable bodies, not what is
// seen now; the palette stays; the skins keep the driver and take the new colour, without condition skins.
TEST_F(Generation, RedressesAfterANewColour) {
    services.ScriptRandom().QueueInt(0).QueueInt(1).QueueInt(1);
    Start();
    System().GenerationEntity(EntitySelectType::Truck);
    // Copies the list pointer, not the colours, so the later comparison tells whether the car
    // still holds the very same list.
    PaintColorList palette = car.Get<EColorSelectorComponent>().PaintSelectColorSettings;
    // Forgets the calls of the first dressing, so the empty list checked after the colour update
    // proves that the update itself touches no skin.
    car.skins->calls.clear();

    System().UpdateGenerationColorType(EntityColorType::Blue);
    EXPECT_EQ(Setter().ColorType, EntityColorType::Blue);
    // The stored sprites are already blue in both views while the two lines below still see red
    // ones: the update replaces what a repair will restore, not what the renderers show.
    EXPECT_EQ(StoredDefaults(EntityItemType::Corpys), (Strings{"t_body_blue", "t_body_blue"}));
    EXPECT_EQ(car.Shows("Default/Corpys"), "t_body_red_dirt");
    EXPECT_EQ(car.Shows("View/Corpys"), "t_body_red");
    EXPECT_EQ(car.Shows("WashWindow"), "t_wash_blue");
    EXPECT_EQ(car.Shows("Removable"), "t_removable_blue");
    EXPECT_EQ(car.Get<EColorSelectorComponent>().PaintSelectColorSettings, palette);
    EXPECT_EQ((*palette)[1].ColorType, EntityColorType::Red);
    EXPECT_TRUE(car.skins->calls.empty());

    // Completing the wash puts the stored sprites on show. That is when the new blue appears, and
    // the dirty look goes in the same step.
    car.Get<EModelChangeComponent>().ChangeCompleteModule(ModuleType::WashModule);
    EXPECT_EQ(car.Shows("Default/Corpys"), "t_body_blue");
    EXPECT_EQ(car.Shows("View/Corpys"), "t_body_blue");

    // Skins are renewed by a call of their own. It removes the old ones first, then adds driver
    // and colour, so the dirt skins of the first dressing do not return.
    System().UpdateGenerationSetSpineSkin();
    EXPECT_EQ(car.skins->calls, (Strings{"RemoveAll", "SetMixSkin User/Zmey", "SetMixSkin Car_4/Blue"}));
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
}

// The car's palette is the configuration's own two lists, not copies, and outlives the visit's configuration.
TEST_F(Generation, ThePaletteListsAreTheConfigurationsOwn) {
    services.ScriptRandom().QueueInt(0).QueueInt(1).QueueInt(1);
    Start();
    System().GenerationEntity(EntitySelectType::Truck);
    const GenerationColorAndSpriteModel* looks =
        Configs().GenerationConfig->Models.GetSpriteChange(EntitySelectType::Truck);
    ASSERT_NE(looks, nullptr);
    const auto& palette = car.Get<EColorSelectorComponent>();
    // Compares addresses, not contents: an equal copy of the list would fail here.
    EXPECT_EQ(palette.PaintSelectColorSettings.get(), &looks->ColorPaintSettings);
    EXPECT_EQ(palette.СolorVariants.get(), &looks->СolorVariants);
    // A weak pointer does not keep the configuration alive. If it has not expired after the reset
    // and the unload below, something else still holds the configuration, and the palette's
    // pointers remain readable.
    std::weak_ptr<const GenerationConfig> config = Configs().GenerationConfig;
    Configs().GenerationConfig.reset();
    engine::Resources::Unload(truckPath);
    EXPECT_FALSE(config.expired());
    EXPECT_EQ((*palette.PaintSelectColorSettings)[1].ColorType, EntityColorType::Red);
}

TEST_F(Generation, FallsBackToYellowAndToTheBlueDriverSkin) {
    // No colour row for trucks: Yellow without a draw. Zmey has no skin row: the skin name Blue in his category.
    services.ScriptRandom().QueueInt(1).QueueInt(1);
    // Giving the first colour row to another car type leaves trucks without one, so only two draws
    // are queued: 1 for the broken set and 1 for the driver Zmey. Erasing entry 1 of the character
    // skins takes away his row.
    Start([](nlohmann::json& j) {
        j["Models"]["ColorTypeList"][0]["EntityType"] = "PassengerCar";
        j["Models"]["SelectChangeModel"][0]["SelectChangeModel"][0]["SpineSkinModel"]["Character"]["SelectModels"]
            .erase(1);
    });
    System().GenerationEntity(EntitySelectType::Truck);
    EXPECT_EQ(Setter().ColorType, EntityColorType::Yellow);
    EXPECT_EQ(car.Shows("View/Corpys"), "t_body_yellow");
    // The driver's category User stays and only the name falls back to Blue. The colour skin takes
    // the fallback Yellow, and set 1 adds the corrosion skin as in the table of visits above.
    EXPECT_EQ(car.skins->calls,
              (Strings{"SetMixSkin User/Blue", "SetMixSkin Car_4/Yellow", "SetMixSkin Corrosy/Corrosy_Car_4"}));
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
}

// Nothing to load: the error line, no configuration, and the car as its template made it.
TEST_F(Generation, WithoutAConfigurationLogsAndLeavesTheCarAlone) {
    // Two ways to have nothing: an empty path leaves the truck out of the path table, while
    // "Generation/Bus" gives it a row whose file Start never writes.
    for (const char* path : {"", "Generation/Bus"}) {
        SCOPED_TRACE(path);
        NextScene();
        truckPath = path;
        services.ScriptRandom();
        Start();
        System().GenerationEntity(EntitySelectType::Truck);
        // Compared with a list of one, so a second error line would fail the test too.
        EXPECT_EQ(log.Texts(LogLevel::Error), Strings{"Null generated config"});
        EXPECT_EQ(Configs().GenerationConfig, nullptr);
        EXPECT_TRUE(car.Get<EScanningBrokenItemListComponent>().BrokenId.empty());
        EXPECT_EQ(car.Shows("Default/Corpys"), "t_body_yellow");
        EXPECT_TRUE(car.skins->calls.empty());
    }
}

// A row the draw needs is missing: the dressing fails to its caller.
TEST_F(Generation, AMissingRowFailsTheDressing) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
    };
    // The draws 0, 1, 1 ask for Red and Zmey, so each edit takes away a row that this very visit
    // needs. Red is draw 1 but stands third in the look and wash lists, hence index 2 there;
    // Zmey's kit is at index 1. The last edit keeps the looks but files them under another car
    // type.
    const std::vector<Case> cases = {
        {"look of the colour",
         [](nlohmann::json& j) { j["Models"]["SelectChangeModel"][0]["SelectChangeModel"].erase(2); }},
        {"wash row of the colour",
         [](nlohmann::json& j) { j["Models"]["SelectChangeModel"][0]["WashSpriteColor"].erase(2); }},
        {"body kit of the driver", [](nlohmann::json& j) { j["Models"]["CustomizationSpriteModel"].erase(1); }},
        {"looks of the car type",
         [](nlohmann::json& j) { j["Models"]["SelectChangeModel"][0]["EntityType"] = "Minivan"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextScene();
        services.ScriptRandom().QueueInt(0).QueueInt(1).QueueInt(1);
        Start(c.edit);
        // The edited configuration still starts normally; the exception comes out of the dressing
        // call. EXPECT_THROW accepts types derived from runtime_error and lets the remaining cases
        // run.
        EXPECT_THROW(System().GenerationEntity(EntitySelectType::Truck), std::runtime_error);
    }
}

}  // namespace
