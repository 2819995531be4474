#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

// z read back in [0, 360), against an expected angle of any size.
float AngleOff(float z, float expected) {
    float d = std::fmod(z - expected, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d);
}

class InflationCarParts : public testing_support::HeadlessEngine {
protected:
    EntityBaseModel& BuildCar(const char* name) {
        RegisterCarTemplates();
        SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
        GameObject& root = *Engine().Instantiate(name, nullptr);
        auto& model = *root.GetComponent<EntityBaseModel>();
        model.Initialize();
        return model;
    }
    template <class T>
    T& Part(EntityBaseModel& car) {
        return *car.GetEntityComponent<T>();
    }
    // The close-up window open as the docking step leaves it, the valve released and the hose slid in.
    EHoseInflatingDragComponent& HoseReady(EntityBaseModel& car) {
        auto& anchors = Part<EDiscardWheelComponent>(car);
        auto& window = Part<ERemovableWheelComponent>(car);
        window._removeWindowModel->SetActive(true);
        window._removeWindowModel->GetTransform().SetPosition(WheelStationGeometry::kWindowOpen);
        anchors.InflatingWheelModel->SetActive(true);
        anchors.ENippelWheelComponent->EnablePos();
        EHoseInflatingDragComponent& hose = *anchors.EHoseInflatingDragComponent.Get();
        hose.GetGameObject().SetActive(true);
        bool ready = false;
        hose.MoveVisible(0.3f, [&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }, 1));
        return hose;
    }
};

// The cars that can come with a flat tyre carry the four inflation parts, registered, wired into the wheel parts
// and on the right wheel; the pump scene and the window's wheel are hidden and the hose and the valve are held at
// their start points. The sports car has none of them.
TEST_F(InflationCarParts, EveryCarThatCanHaveAFlatTyreCarriesThePump) {
    for (const char* name : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
        SCOPED_TRACE(name);
        EntityBaseModel& car = BuildCar(name);
        auto* inflating = car.GetEntityComponent<EInflantingWheelComponent>();
        if (std::string(name) == "Car_SportCar") {
            EXPECT_EQ(inflating, nullptr);
            EXPECT_EQ(car.GetEntityComponent<EPumpCatModel>(), nullptr);
            EXPECT_EQ(Part<EDiscardWheelComponent>(car).EHoseInflatingDragComponent.Get(), nullptr);
            continue;
        }
        ASSERT_NE(inflating, nullptr);
        auto& anchors = Part<EDiscardWheelComponent>(car);
        EXPECT_EQ(anchors.EHoseInflatingDragComponent.Get(), car.GetEntityComponent<EHoseInflatingDragComponent>());
        EXPECT_EQ(anchors.ENippelWheelComponent.Get(), car.GetEntityComponent<ENippelWheelComponent>());
        EXPECT_EQ(inflating->CatPump.Get(), car.GetEntityComponent<EPumpCatModel>());
        EXPECT_TRUE(inflating->Right);
        EXPECT_LT(inflating->Rotate(), 0) << "leans over the right wheel";
        EXPECT_EQ(inflating->_rotateCar.Get(),
                  &Part<ESelectParentElementComponent>(car).DefaultElement.ParentObject->GetTransform());
        EXPECT_FALSE(inflating->PumpTarget->ActiveSelf());
        EXPECT_FALSE(anchors.InflatingWheelModel->ActiveSelf());
        EPumpCatModel& cat = *inflating->CatPump.Get();
        EXPECT_TRUE(cat._cat.Get() && cat._catFrame.Get() && cat._wheel.Get() && cat._wheelFrame.Get());
        EXPECT_FALSE(cat._col->Enabled());

        // The view's pivot stands on the car's centre once the view's Frame is at its rest.
        ESelectChangeModel& view = *Part<ESelectChangeItem>(car).GetModel(ModuleType::InflatingModule);
        view.Frame->SetLocalPosition({-2.5f, 0, 0});
        EXPECT_LT(Vec3::Distance(inflating->_rotateFrameCar->Position(), inflating->_rotateCar->Position()), 1e-4f);

        Part<ERemovableWheelComponent>(car)._removeWindowModel->SetActive(true);
        anchors.InflatingWheelModel->SetActive(true);
        ENippelWheelComponent& valve = *anchors.ENippelWheelComponent.Get();
        valve.GetTransform().SetLocalPosition(valve._startPos + Vec3{1, 1, 0});
        anchors.EHoseInflatingDragComponent->GetGameObject().SetActive(true);
        StepSeconds(0.12);
        EXPECT_TRUE(valve.Held());
        EXPECT_EQ(valve.GetTransform().LocalPosition(), valve._startPos);
        EXPECT_EQ(anchors.EHoseInflatingDragComponent->GetTransform().LocalPosition(),
                  anchors.EHoseInflatingDragComponent->_startPos);
    }
}

struct DropCase {
    const char* name;
    bool enterTrigger;
    bool leaveBeforeDrop;
    bool docked;
};

// A drop inside the valve's trigger jumps onto its docking point (OnCorrectPosition at once, OnEnd as the jump
// lands at 0.533 s of the eased 0.8 s landing, OnComplete at its end, the collider off); one just after leaving
// the trigger, or anywhere else, is wrong: OnError at once, back at the rest point in 0.5 s, then OnDragUp.
TEST_F(InflationCarParts, HoseDropsLandOnTheValveOnlyFromInsideItsTrigger) {
    const DropCase cases[] = {
        {"inside the valve's trigger", true, false, true},
        {"after leaving it", true, true, false},
        {"elsewhere", false, false, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EntityBaseModel& car = BuildCar("Car_PassengerCar");
        EHoseInflatingDragComponent& hose = HoseReady(car);
        EXPECT_LT(Vec3::Distance(hose.GetTransform().LocalPosition(), hose._endPos), 1e-4f);
        ENippelWheelComponent& valve = *Part<EDiscardWheelComponent>(car).ENippelWheelComponent.Get();
        std::vector<std::string> events;
        std::vector<Subscription> tokens;
        for (auto [event, label] : {std::pair{&hose.OnCorrectPosition, "correct"},
                                    {&hose.OnError, "error"},
                                    {&hose.OnEnd, "end"},
                                    {&hose.OnComplete, "complete"},
                                    {&hose.OnDragUp, "up"}}) {
            std::string text = label;
            tokens.push_back(event->Add([&events, text] { events.push_back(text); }));
        }
        Vec3 away = hose.GetTransform().Position();
        hose.OnPointerDown(PointerEvent{});
        EXPECT_TRUE(hose.Drag());
        if (c.enterTrigger) {
            hose.GetTransform().SetPosition(valve.GetTransform().Position());
            Step();
            EXPECT_TRUE(hose.OverValve());
        }
        if (c.leaveBeforeDrop) {
            hose.GetTransform().SetPosition(away);
            Step();
        }
        Vec3 released = hose.GetTransform().Position();
        hose.OnPointerUp(PointerEvent{});
        EXPECT_EQ(events, std::vector<std::string>{c.docked ? "correct" : "error"});
        Step();
        EXPECT_LT(Vec3::Distance(hose.GetTransform().Position(), released), 0.2f) << "leaves from the release point";
        if (c.docked) {
            StepSeconds(0.5);
            EXPECT_EQ(events.size(), 1u) << "not landed yet";
            StepSeconds(0.04);
            EXPECT_EQ(events, (std::vector<std::string>{"correct", "end"}));
            StepSeconds(0.3);
            EXPECT_EQ(events, (std::vector<std::string>{"correct", "end", "complete"}));
            EXPECT_LT(Vec3::Distance(hose.GetTransform().Position(), valve.Target->Position()), 1e-4f);
            EXPECT_FALSE(hose._collider->Enabled());
            EXPECT_FALSE(hose.Drag());
        } else {
            StepSeconds(0.5);
            EXPECT_EQ(events, (std::vector<std::string>{"error", "up"}));
            EXPECT_LT(Vec3::Distance(hose.GetTransform().LocalPosition(), hose._endPos), 1e-4f);
            EXPECT_TRUE(hose._collider->Enabled());
            EXPECT_FALSE(hose.Drag());
        }
        EXPECT_EQ(hose.Hose()->LocalScale(), (Vec3{1, 1, 1}));
    }
}

// A tilt either way, across 0/360: each stroke turns the car back by two fifths of the tilt in 0.2 s and forward
// by one fifth in 0.4 s, its copy in the view with it; five strokes level it.
TEST_F(InflationCarParts, FiveStrokesLevelTheTiltedCar) {
    for (float tilt : {20.0f, -20.0f}) {
        SCOPED_TRACE(tilt);
        Restart();
        EntityBaseModel& car = BuildCar("Car_PassengerCar");
        auto& inflating = Part<EInflantingWheelComponent>(car);
        inflating._rotate = tilt;
        inflating.RotationCar();
        Transform& body = *inflating._rotateCar.Get();
        Transform& copy = *inflating._rotateFrameCar.Get();
        EXPECT_LT(AngleOff(body.EulerAngles().z, tilt), 1e-3f);
        float r = tilt / 5;
        for (int stroke = 1; stroke <= 5; ++stroke) {
            SCOPED_TRACE(stroke);
            float before = tilt - (stroke - 1) * r;
            inflating.RotateAnimationCar();
            StepSeconds(0.2);
            EXPECT_LT(AngleOff(body.EulerAngles().z, before - 2 * r), 1e-2f) << "overshoot";
            StepSeconds(0.42);
            EXPECT_LT(AngleOff(body.EulerAngles().z, before - r), 1e-3f);
            EXPECT_LT(AngleOff(copy.EulerAngles().z, before - r), 1e-3f);
        }
        EXPECT_LT(AngleOff(body.EulerAngles().z, 0), 1e-3f) << "level";
        EXPECT_EQ(body.EulerAngles().x, 0);
    }
}

// The pump variant is a uniform draw; both cats play its start animation, and five stages are listed.
TEST_F(InflationCarParts, SetTypeDrawsTheVariantForBothCats) {
    for (auto [draw, start] : {std::pair{0, "Nasos_1_Start"}, {1, "Nasos_2_Start"}}) {
        SCOPED_TRACE(start);
        Restart();
        EntityBaseModel& car = BuildCar("Car_PassengerCar");
        EPumpCatModel& cat = Part<EPumpCatModel>(car);
        Part<EInflantingWheelComponent>(car).PumpTarget->SetActive(true);
        services.ScriptRandom().QueueInt(draw);
        cat.SetType();
        EXPECT_EQ(static_cast<int>(cat._type), draw);
        for (LauncherSkeletonAnimation* launcher : {cat._cat.Get(), cat._catFrame.Get()}) {
            EXPECT_EQ(launcher->Provider->AnimationReferenceName, start);
            EXPECT_FALSE(launcher->Provider->IsLoop);
            EXPECT_FLOAT_EQ(launcher->Provider->TimeScale, 1.5f);
        }
        EXPECT_EQ(cat.Stages().size(), 5u);
        EXPECT_EQ(cat.Count(), 0);
    }
}

}  // namespace
