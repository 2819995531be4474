/*
 * Builds the five real car templates and checks them against the generation files and the sprite
 * catalog. One test dresses cars in a running scene with queued random numbers and compares the
 * parts, sprites and skins that result; another inspects the bare templates without a scene; the
 * last compares the placeholder sprites. The tests rely on naming patterns that join the car type
 * to its template, configuration, sprites and skeleton, so a renamed asset shows up here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GenerationScene.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Services/Resources.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"

using namespace engine;
using namespace game;

namespace {

// The order matters: kTags runs parallel to this array, and the position plus one is the number in
// the car's skin names. SportCar at index 4 goes with the tag "sport" and with "Car_5".
const EntitySelectType kCarTypes[] = {EntitySelectType::PassengerCar, EntitySelectType::Minivan,
                                      EntitySelectType::MonsterTruck, EntitySelectType::Truck,
                                      EntitySelectType::SportCar};
// The car's part of the sprite names. A new car type needs an entry at the same position in both
// arrays.
const char* const kTags[] = {"passenger", "minivan", "monster", "truck", "sport"};

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The game's own cars and configurations, from the game's assets.
class CarTemplates : public generation_test::GenerationScene {
protected:
    // The templates must be registered before a test instantiates one by name.
    CarTemplates() { RegisterCarTemplates(); }

    // Starts a scene whose car is the template named after the type, such as "Car_Truck".
    // StartScene calls the lambda before it returns; that call fills `model`, which is then
    // dereferenced.
    EntityBaseModel& StartWithCar(EntitySelectType type) {
        EntityBaseModel* model = nullptr;
        StartScene(Resources::Load<PathResources>("PathResources"), [&](Transform& parent) {
            model = Engine().Instantiate("Car_" + EnumName(type), &parent)->GetComponent<EntityBaseModel>();
            return model;
        });
        return *model;
    }
    // Configurations follow the same pattern, such as "Generation/Truck".
    std::shared_ptr<const GenerationConfig> ConfigOf(EntitySelectType type) {
        return Resources::Load<GenerationConfig>("Generation/" + EnumName(type));
    }
};

// Every broken set, colour and driver of every car type dresses the real car on the real car skeleton: the
// broken targets are as many as the car expects, the body wears the colour, and the skeleton composes the driver
// and the colour of the car type's category.
TEST_F(CarTemplates, EveryCarTypeIsDressedInEveryColourAndBrokenSet) {
    for (size_t t = 0; t < std::size(kCarTypes); ++t) {
        EntitySelectType type = kCarTypes[t];
        // Has to be above zero, since the first queued draw below is taken modulo this count.
        int sets = static_cast<int>(ConfigOf(type)->Models.BrokenItemModel.size());
        // At least five passes, so that the five colours and five drivers all come up even for a
        // car with fewer broken sets.
        for (int i = 0; i < std::max(sets, 5); ++i) {
            SCOPED_TRACE(EnumName(type) + " " + std::to_string(i));
            // Each pass gets its own scene, so the car and the draws of the previous one cannot
            // affect it.
            NextScene();
            // The draws are queued in the order in which the generation takes them, the broken set
            // first. Over passes 0 to 4 the second draw gives 0, 1, 2, 3, 4 and the third 0, 2, 4,
            // 1, 3, so each covers its five values and the pairs differ.
            services.ScriptRandom().QueueInt(i % sets).QueueInt(i % 5).QueueInt((i * 2) % 5);
            EntityBaseModel& car = StartWithCar(type);
            System().GenerationEntity(type);
            System().UpdateGenerationSetSpineSkin();

            const auto& setter = *car.GetEntityComponent<ESetterEntityComponent>();
            const auto& scanning = *car.GetEntityComponent<EScanningBrokenItemListComponent>();
            EXPECT_EQ(static_cast<int>(scanning.BrokenId.size()), scanning.CountBroken);
            // A set drops duplicates, so equal sizes mean that no target was marked twice.
            EXPECT_EQ(std::set<int>(scanning.BrokenId.begin(), scanning.BrokenId.end()).size(),
                      scanning.BrokenId.size());
            std::string colour = EnumName(setter.ColorType);
            const ESelectChangeModel* stationView =
                car.GetEntityComponent<ESelectChangeItem>()->GetModel(ModuleType::PuzzleModule);
            // Item 0 of a view is the body. A yellow minivan must show "car_minivan_yellow_body"
            // here.
            EXPECT_EQ(stationView->Model.DefaultItems[0].ItemSprite->Sprite()->Name(),
                      std::string("car_") + kTags[t] + "_" + Lower(colour) + "_body");
            auto* skins = dynamic_cast<SkinAnimationProvider*>(
                car.GetEntityComponent<ESpineComponent>()->LauncherAnimation->SkinProvider.Get());
            // The order of the two skins is part of the check: the driver from the "User" category
            // first, then the colour from the car's own category, such as "Car_2/Yellow".
            ASSERT_EQ(skins->Model.size(), 2u);
            EXPECT_EQ(skins->Model[0].Type + "/" + skins->Model[0].Name, "User/" + EnumName(setter.CharacterType));
            EXPECT_EQ(skins->Model[1].Type + "/" + skins->Model[1].Name, "Car_" + std::to_string(t + 1) + "/" + colour);
            EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
        }
    }
}

// What the stations rely on of every car: the registered components, a default group and one view per station whose
// parts follow the default view's order, and only the skeletal car showing until the visit switches views.
TEST_F(CarTemplates, EveryCarHasItsComponentsViewsAndGroups) {
    for (EntitySelectType type : kCarTypes) {
        SCOPED_TRACE(EnumName(type));
        // No scene is started here, so the test instantiates the template without a parent and
        // calls Initialize itself before it asks for entity components.
        GameObject& root = *Engine().Instantiate("Car_" + EnumName(type), nullptr);
        auto& car = *root.GetComponent<EntityBaseModel>();
        EXPECT_EQ(car.EntityType, type);
        car.Initialize();
        EXPECT_NE(car.GetEntityComponent<ESetterEntityComponent>(), nullptr);
        const auto& groups = *car.GetEntityComponent<ESelectParentElementComponent>();
        EXPECT_TRUE(groups.SpineModel->ActiveSelf());
        EXPECT_FALSE(groups.DefaultElement.ParentObject->ActiveSelf());
        const auto& looks = *car.GetEntityComponent<EModelChangeComponent>();
        // The item types of the default view serve as the reference order for both the group's
        // children and the station views.
        std::vector<EntityItemType> order;
        for (const EChangeDefaultItem& item : looks.DefaultElement.DefaultItems) order.push_back(item.ItemType);
        // The default group's children follow the default view: the stations read the body at 0, the right wheel
        // at 2 and the left wheel at 3.
        ASSERT_EQ(groups.DefaultElement.ChildElements.size(), order.size());
        // The comparison is by object, not by type: child i has to be the very object that item i
        // of the default view refers to.
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(groups.DefaultElement.ChildElements[i].Element.Get(),
                      looks.DefaultElement.DefaultItems[i].ItemObject.Get());
        }
        EXPECT_EQ(order[0], EntityItemType::Corpys);
        EXPECT_EQ(order[2], EntityItemType::Wheel_right);
        EXPECT_EQ(order[3], EntityItemType::Wheel_left);
        const auto& views = car.GetEntityComponent<ESelectChangeItem>()->SelectChangeModel;
        // One view for each of the ten station types.
        EXPECT_EQ(views.size(), 10u);
        for (const auto& view : views) {
            std::vector<EntityItemType> viewOrder;
            for (const EChangeDefaultItem& item : view->Model.DefaultItems) viewOrder.push_back(item.ItemType);
            // Equal lists mean that an index into the default view finds the same kind of part in
            // a station's view.
            EXPECT_EQ(viewOrder, order) << EnumName(view->Type);
            EXPECT_FALSE(view->GetGameObject().ActiveSelf());
        }
        // The windshield group has no object of its own; its parent is the windshield station's
        // view.
        EXPECT_EQ(
            groups.WindShieldModelElement.ParentObject.Get(),
            &car.GetEntityComponent<ESelectChangeItem>()->GetModel(ModuleType::WindShieldModule)->GetGameObject());
        // Removes the car before the next type is built, so the cars do not pile up in the engine.
        Engine().Destroy(root);
    }
}

// Placeholder bodies tell the car types apart by shape or size and the colours by their fill.
TEST_F(CarTemplates, BodySpritesDifferByCarTypeAndColour) {
    // Shape, width and height together form the key, so two cars may share a shape if their sizes
    // differ.
    std::set<std::tuple<int, float, float>> shapes;
    for (const char* tag : kTags) {
        std::set<std::string> fills;
        for (EntityColorType colour : EnumValues<EntityColorType>()) {
            const Sprite* body =
                SpriteCatalog::Find(std::string("car_") + tag + "_" + Lower(EnumName(colour)) + "_body");
            ASSERT_NE(body->Placeholder(), nullptr) << tag;
            fills.insert(body->Placeholder()->fill.ToHtmlRGBA());
            // The outline is taken from one colour alone. Taking it from each colour could add
            // several entries for one car and hide two cars that look alike.
            if (colour == EntityColorType::Yellow) {
                shapes.insert({static_cast<int>(body->Placeholder()->shape), body->Size().x, body->Size().y});
            }
        }
        EXPECT_EQ(fills.size(), 5u) << tag;
    }
    // Five distinct entries for five tags mean that no two car types share both shape and size.
    EXPECT_EQ(shapes.size(), std::size(kTags));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

}  // namespace
