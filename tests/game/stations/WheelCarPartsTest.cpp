#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EJackRemoveComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/JackStepBuilder.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class WheelCarParts : public testing_support::HeadlessEngine {};

// Every car carries the wheel stations' parts, registered on it: the jack's anchors (the jack point under the body
// on the station floor, where the car's jack-point group stands), the close-up window with four bolts a quarter
// turn apart (the first at the top), and the marker. Both wheel-station views move their Frame apart from the
// view: it holds the parts, which cover the car's own; the wheel-replacement view's parts sort above the dimmer
// (the inflation view's too, on a car that can have a flat tyre), and its Frame is the picture the pumps lift.
TEST_F(WheelCarParts, EveryCarCarriesTheWheelPartsAndFramedWheelViews) {
    RegisterCarTemplates();
    SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
    for (const char* name : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
        SCOPED_TRACE(name);
        GameObject& root = *Engine().Instantiate(name, nullptr);
        auto& model = *root.GetComponent<EntityBaseModel>();
        model.Initialize();
        auto* anchors = model.GetEntityComponent<EDiscardWheelComponent>();
        auto* window = model.GetEntityComponent<ERemovableWheelComponent>();
        ASSERT_TRUE(anchors && window);
        EXPECT_NE(model.GetEntityComponent<EJackRemoveComponent>(), nullptr);
        const auto& groups = *model.GetEntityComponent<ESelectParentElementComponent>();
        Vec3 point = groups.TargetJackModelElement.ParentObject->GetTransform().Position();
        EXPECT_LT(point.x, 0);
        EXPECT_FLOAT_EQ(point.y, WheelStationGeometry::kFloorY);
        EXPECT_EQ(anchors->EndPosJackFrame->Position().x, point.x);
        EXPECT_EQ(anchors->TargetUpJack->Position().x, point.x);
        EXPECT_GT(anchors->TargetUpJack->Position().y, anchors->TargetJackFrame->Position().y);
        EXPECT_GT(anchors->TargetJackFrame->Position().y, point.y);

        ASSERT_EQ(window->RemovableWheelModel.TargetItem.size(), 4u);
        window->_removeWindowModel->GetTransform().SetPosition(WheelStationGeometry::kWindowOpen);
        Vec3 centre = window->RemovableWheelModel.TargetGroup->GetTransform().Position();
        for (int k = 0; k < 4; ++k) {
            window->RemovableWheelModel.TargetGroup->GetTransform().SetEulerAngles({0, 0, 90.0f * k});
            Vec3 bolt =
                window->RemovableWheelModel.TargetItem[static_cast<size_t>(k)].TargetBolt->GetTransform().Position();
            EXPECT_NEAR(bolt.x, centre.x, 1e-4f) << "bolt " << k;
            EXPECT_NEAR(bolt.y, centre.y + WheelStationGeometry::kBoltRadius, 1e-4f) << "bolt " << k;
        }
        EXPECT_FALSE(window->_removeWindowModel->ActiveSelf());

        const auto& own = model.GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems;
        auto* views = model.GetEntityComponent<ESelectChangeItem>();
        bool flat = model.GetEntityComponent<EInflantingWheelComponent>() != nullptr;
        for (ModuleType type : {ModuleType::RemoveModule, ModuleType::InflatingModule}) {
            SCOPED_TRACE(EnumName(type));
            ESelectChangeModel& view = *views->GetModel(type);
            Transform& frame = *view.Frame.Get();
            EXPECT_EQ(frame.Parent(), &view.GetTransform());
            EXPECT_FLOAT_EQ(frame.LocalPosition().x, -2.5f);
            for (size_t i = 0; i < own.size(); ++i) {
                Transform& part = view.Model.DefaultItems[i].ItemObject->GetTransform();
                // A car that can have a flat tyre holds its inflation view's parts under a pivot of the frame, about
                // which the view tilts.
                bool pivot = type == ModuleType::InflatingModule && flat;
                EXPECT_EQ(pivot ? part.Parent()->Parent() : part.Parent(), &frame);
                EXPECT_NEAR(part.Position().x, own[i].ItemObject->GetTransform().Position().x, 1e-5f);
                int lift = type == ModuleType::RemoveModule || pivot ? 20 : 0;
                EXPECT_EQ(view.Model.DefaultItems[i].ItemSprite->SortingOrder(),
                          own[i].ItemSprite->SortingOrder() + lift);
            }
        }
        EXPECT_EQ(anchors->CarFrame.Get(), views->GetModel(ModuleType::RemoveModule)->Frame.Get());
        Engine().Destroy(root);
        Step();
    }
}

// A jack whose wheels would turn backwards while it is dragged is refused: its wraps could not be counted.
TEST_F(WheelCarParts, TheJackBuilderRefusesWheelsThatTurnTheWrongWay) {
    GameObject& station = Create("Station");
    SpriteRenderer& backdrop = BuildDimmerBackdrop(Engine(), station.GetTransform());
    for (float unit : {0.0f, 90.0f}) {
        JackStepLayout layout;
        layout.UnitAnimation = unit;
        EXPECT_THROW(BuildJackStep(Engine(), station.GetTransform(), backdrop, layout), std::invalid_argument);
    }
    EXPECT_NO_THROW(BuildJackStep(Engine(), station.GetTransform(), backdrop));
}

}  // namespace
