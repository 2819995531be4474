#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/inflation/SubPulsarHoseWheelComponent.h"
#include "game/stations/mechanical/inflation/TutorInflantingWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "support/GameRun.h"
#include "support/HubVisit.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

const std::string kCar = "GameScene/ModuleSystem/EntityConteiner/Car_PassengerCar";
const std::string kHose = kCar + "/RemoveWheelWindow/InflatingWheel/Hose";
const std::string kCat = kCar + "/PumpTarget/CatPump";
const std::string kStation = "GameScene/ModuleSystem/EntityConteiner/InflatingWheelModuleDynamic";

// The committed script plays the wheel inflation on a fresh install, from the hub's icon back to the hub: both
// first-time voices are stored and the screenshots of the docked hose and of the level car are written.
TEST(InflationStation, TheScriptPlaysTheStationFromTheHubAndBack) {
    std::filesystem::create_directories("build");  // where the script's screenshots go
    for (const char* shot : {"build/inflation-station-docked.png", "build/inflation-station-level.png"})
        std::filesystem::remove(shot);
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("inflation-station.script", dir / "data", {"--seed", "53"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("Module select InflatingModule"), std::string::npos);
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["InflatingHose"], 1);
    EXPECT_EQ(prefs["int"]["CatPump"], 1);
    EXPECT_TRUE(std::filesystem::exists("build/inflation-station-docked.png"));
    EXPECT_TRUE(std::filesystem::exists("build/inflation-station-level.png"));
}

// The station chosen at the hub of a real visit (seed 53: the passenger car with its right tyre flat).
class InflationVisit : public testing_support::HubVisit {
protected:
    AbstractModuleModel& Start() {
        return PlayToStation(SeedFor(ModuleType::InflatingModule), ModuleType::InflatingModule);
    }
    template <class T>
    T& Part() const {
        return *Car().GetEntityComponent<T>();
    }
    EHoseInflatingDragComponent& Hose() const {
        return *Part<EDiscardWheelComponent>().EHoseInflatingDragComponent.Get();
    }
    EPumpCatModel& Cat() const { return Part<EPumpCatModel>(); }
    TutorInflantingWheelComponent& Tutor() const {
        return *driver.Find(kStation + "/Tutor")->GetComponent<TutorInflantingWheelComponent>();
    }
    GameObject& Element(int k) const {
        return *Part<ESelectParentElementComponent>()
                    .DefaultElement.ChildElements.at(static_cast<size_t>(k))
                    .Element.Get();
    }
    GameObject& ViewItem(EntityItemType type) const {
        ESelectChangeModel& view = *Part<ESelectChangeItem>().GetModel(ModuleType::InflatingModule);
        for (const EChangeDefaultItem& item : view.Model.DefaultItems) {
            if (item.ItemType == type) return *item.ItemObject.Get();
        }
        throw std::logic_error("no view item");
    }
    bool HoseReady() const { return Hose()._collider->Enabled(); }
    bool PumpLive() const { return Cat()._col->Enabled(); }
    void DockHose() {
        ASSERT_TRUE(driver.WaitFor([&] { return HoseReady(); }, 6));
        Vec3 valve = Part<EDiscardWheelComponent>().ENippelWheelComponent->Target->Position();
        ASSERT_TRUE(driver.DragObject(kHose, valve, 0.3));
        ASSERT_TRUE(driver.WaitFor([&] { return PumpLive(); }, 2));
    }
    // Voice lines started since `frame` whose clip names contain `text`.
    int Spoken(const std::string& text, int64_t frame = 0) const {
        auto lines = PlayedSince(AudioSourceType::Voice, frame);
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.ends_with(" " + text); }));
    }
    int Effects(const std::string& clip) const {
        auto lines = PlayedSince(AudioSourceType::Effects, 0);
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.ends_with(" " + clip); }));
    }
    bool HandShown() const {
        GameObject* hand = driver.Find(kStation + "/Tutor/TutorKit/Hand");
        return hand && hand->ActiveInHierarchy();
    }
};

// The three steps on the real car, as a first-time player meets them: the car comes down leaning on its flat
// tyre with the pump scene beside it; the cat cannot be tapped before the hose is docked; the tutor takes the hose
// stage and then the pump stage; taps inside the cat's second of rest and after the fifth do nothing; the station
// hands the car back level, its flat wheel shown again, both first-time lines spoken once and no hint line.
TEST_F(InflationVisit, TheThreeStepsOnTheRealCar) {
    AbstractModuleModel& station = Start();
    EInflantingWheelComponent& inflating = Part<EInflantingWheelComponent>();
    EXPECT_EQ(station.CurrentStep(), 0);
    EXPECT_FALSE(Element(2).ActiveSelf());
    EXPECT_TRUE(Element(3).ActiveSelf());
    EXPECT_FALSE(ViewItem(EntityItemType::Wheel_right).ActiveSelf());
    EXPECT_TRUE(inflating.PumpTarget->ActiveSelf());
    EXPECT_NEAR(inflating._rotateCar->EulerAngles().z, 360 + inflating.Rotate(), 1e-3f);

    ASSERT_TRUE(driver.WaitFor([&] { return station.CurrentStep() == 1; }, 3));
    EXPECT_EQ(Cat().Stages().size(), 5u) << "SetType ran as the docking step began";
    EXPECT_EQ(Tutor().TypeCount(), -1);
    driver.TapObject(kCat);
    EXPECT_EQ(Cat().Count(), 0) << "the cat's collider is off until the hose is docked";
    ASSERT_TRUE(driver.WaitFor([&] { return HoseReady(); }, 3));
    EXPECT_EQ(Tutor().Type(), InflantingWheelTutor::Hose);
    EXPECT_TRUE(Tutor().Play);
    DockHose();
    EXPECT_EQ(Tutor().Type(), InflantingWheelTutor::Pump);
    EXPECT_TRUE(Tutor().Play);

    for (int stroke = 1; stroke <= 5; ++stroke) {
        ASSERT_TRUE(driver.TapObject(kCat));
        driver.TapObject(kCat);
        EXPECT_EQ(Cat().Count(), stroke) << "a second tap at once is ignored";
        driver.Wait(1.1);
    }
    EXPECT_FALSE(Tutor().Play) << "the pump's end stops the tutor";
    EXPECT_NEAR(std::fmod(inflating._rotateCar->EulerAngles().z + 180, 360.0f) - 180, 0, 1e-3f);
    driver.TapObject(kCat);
    EXPECT_EQ(Cat().Count(), 5);
    EXPECT_EQ(Effects("gas_pump"), 5);

    WaitForIcons();
    EXPECT_EQ(driver.Find(kStation), nullptr);
    EXPECT_TRUE(Element(2).ActiveSelf());
    EXPECT_FALSE(inflating.PumpTarget->ActiveSelf());
    EXPECT_EQ(Spoken("murkosh_flat_tire_pump_tutor"), 1);
    EXPECT_EQ(Spoken("murkosh_pump_tutor"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("InflatingHose"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CatPump"), 1);
    EXPECT_FALSE(log.Contains("Exception"));
}

// The docking step's first seconds: after a second the dimmer fades in over 1 s while the window opens; the hose,
// slid in, floats and pulses until pressed; dropped away from the valve it goes back to its rest with the error
// voice and its hint resumes; the tutor's OnTutor pauses the hint and OffTutor resumes it.
TEST_F(InflationVisit, AWrongDropSendsTheHoseBackAndItsHintResumes) {
    AbstractModuleModel& station = Start();
    ASSERT_TRUE(driver.WaitFor([&] { return station.CurrentStep() == 1; }, 3));
    auto& dimmer = *driver.Find(kStation + "/Dimmer")->GetComponent<SpriteRenderer>();
    driver.Wait(0.95);
    EXPECT_EQ(dimmer.GetColor().a, 0);
    driver.Wait(0.6);
    EXPECT_GT(dimmer.GetColor().a, 0.1f);
    EXPECT_LT(dimmer.GetColor().a, 0.6f);
    ASSERT_TRUE(driver.WaitFor([&] { return HoseReady(); }, 2));
    auto& hint = *driver.Find(kStation + "/NippleDocking")->GetComponent<SubPulsarHoseWheelComponent>();
    EXPECT_TRUE(hint.Pulsing() && hint.Floating());
    Vec3 rest = Hose().GetTransform().Position();

    int64_t before = Frame();
    ASSERT_TRUE(driver.DragObject(kHose, rest + Vec3{2.5f, -0.3f, 0}, 0.3));
    EXPECT_FALSE(hint.Pulsing() || hint.Floating()) << "pressed";
    EXPECT_EQ(PlayedSince(AudioSourceType::Voice, before).size(), 1u) << "the error voice";
    driver.Wait(0.55);
    EXPECT_LT(Vec3::Distance(Hose().GetTransform().Position(), rest), 0.2f);
    EXPECT_TRUE(hint.Pulsing() && hint.Floating()) << "back at its rest";

    Hose().OnTutor.Invoke();
    EXPECT_FALSE(hint.Pulsing() || hint.Floating());
    EXPECT_LT(Vec3::Distance(Hose().GetTransform().Position(), rest), 1e-4f);
    EXPECT_EQ(Hose().Hose()->LocalScale(), (Vec3{1, 1, 1}));
    Hose().OffTutor.Invoke();
    EXPECT_TRUE(hint.Pulsing() && hint.Floating());
    EXPECT_EQ(Cat().Count(), 0);
    EXPECT_EQ(station.CurrentStep(), 1);
}

// With the left wheel flat the station hides child element 3 and the view's left wheel, and shows element 3 again
// at the end; the right wheel stays.
TEST_F(InflationVisit, ALeftFlatWheelIsTheOneHiddenAndShownAgain) {
    PlayToIcons(SeedFor(ModuleType::InflatingModule));
    Part<EInflantingWheelComponent>().Right = false;
    AbstractModuleModel& station = ChooseStation(ModuleType::InflatingModule);
    EXPECT_FALSE(Element(3).ActiveSelf());
    EXPECT_TRUE(Element(2).ActiveSelf());
    EXPECT_FALSE(ViewItem(EntityItemType::Wheel_left).ActiveSelf());
    EXPECT_TRUE(ViewItem(EntityItemType::Wheel_right).ActiveSelf());
    ASSERT_TRUE(driver.WaitFor([&] { return station.CurrentStep() == 1; }, 3));
    DockHose();
    for (int stroke = 0; stroke < 5; ++stroke) {
        driver.TapObject(kCat);
        driver.Wait(1.05);
    }
    WaitForIcons();
    EXPECT_TRUE(Element(3).ActiveSelf());
    EXPECT_TRUE(Element(2).ActiveSelf());
}

// On a later visit (both first-time lines heard): no first-time line; idle with the hose, the paw shows the way and
// the hose hint speaks; idle at the pump, the paw taps the cat and murkosh_pump is spoken once per showing; a tap
// on the cat stops the hint.
TEST_F(InflationVisit, ALaterVisitHintsAndSpeaksAtTheIdlePump) {
    PlayerPrefs::SetInt("InflatingHose", 1);
    PlayerPrefs::SetInt("CatPump", 1);
    AbstractModuleModel& station = Start();
    ASSERT_TRUE(driver.WaitFor([&] { return station.CurrentStep() == 1 && HoseReady(); }, 6));
    float idle = Tutor()._timeBeforeShowing;
    driver.Wait(idle + 0.1);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(Spoken("murkosh_flat_tire_pump"), 1);
    DockHose();
    EXPECT_FALSE(HandShown());
    int64_t live = Frame();
    driver.Wait(idle + 0.1);
    EXPECT_TRUE(HandShown()) << "the paw taps the cat";
    Vec3 target = Cat().Target->Position();
    ASSERT_TRUE(driver.WaitFor(
        [&] {
            return Vec3::Distance(driver.Find(kStation + "/Tutor/TutorKit/Hand")->GetTransform().Position(), target) <
                   0.05f;
        },
        2));
    driver.Wait(3);
    EXPECT_EQ(Spoken("murkosh_pump", live), 1) << "once per showing, not per pass";
    EXPECT_EQ(Spoken("murkosh_pump_tutor"), 0);
    EXPECT_EQ(Spoken("murkosh_flat_tire_pump_tutor"), 0);
    ASSERT_TRUE(driver.TapObject(kCat));
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(Cat().Count(), 1);
}

// Left with the back button while the pump is live: the visit ends, the station goes with its car and nothing of
// it runs on; the next client arrives whole.
TEST_F(InflationVisit, LeavingMidStationLeavesNothingRunning) {
    AbstractModuleModel& station = Start();
    ASSERT_TRUE(driver.WaitFor([&] { return station.CurrentStep() == 1; }, 3));
    DockHose();
    driver.TapObject(kCat);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
    driver.Wait(0.3);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
    ASSERT_TRUE(driver.WaitFor([&] { return driver.Find(kStation, true) == nullptr; }, 4));
    driver.Wait(10);
    EXPECT_FALSE(log.Contains("Exception"));
    EXPECT_EQ(driver.Find(kStation, true), nullptr);
    auto* car = dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
    ASSERT_NE(car, nullptr) << "the next client came";
    if (auto* inflating = car->GetEntityComponent<EInflantingWheelComponent>()) {
        EXPECT_FALSE(inflating->PumpTarget->ActiveSelf());
        EXPECT_NEAR(inflating->_rotateCar->EulerAngles().z, 0, 1e-3f);
    }
}

}  // namespace
