/*
 * Plays the game's skeletons through launchers with their event tables attached, and checks what a
 * table does when an animation raises an event or completes. A test makes a rig with World,
 * attaches a table, plays an animation by name and steps time past the point of interest. It then
 * reads track 0 or the log, or for the car the callbacks raised. The follow-up test makes a fresh
 * rig for each row, while the car's callback test keeps one rig throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LauncherRig.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/BoltSpineEventProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Bolts_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Car_1_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Cat_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Ikons_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/M_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Microbe_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Microbs_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Wheel_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/imported_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/insects_SkeletonDataEvents.h"

using namespace engine;
using namespace game;
using namespace SpineCustom::Core::Provider::Event;

namespace {

class EventTables : public LauncherFixture {
protected:
    using AddTable = std::function<void(EventTables&, const WorldRig&)>;
    // Hides the table's class behind one callable type, so rows with different tables fit in one
    // array. The fixture is passed in on the call instead of captured, because the callable is
    // made in a static function.
    template <class T>
    static AddTable Table() {
        return [](EventTables& f, const WorldRig& rig) { f.WithTable<T>(rig); };
    }
    // The car's table raises the callbacks of the car's ESpineComponent, so the car needs one.
    static void CarTable(EventTables& f, const WorldRig& rig) {
        f.WithTable<Car_1_SkeletonDataEvents>(rig)._spineComponent =
            &rig.launcher->GetGameObject().AddComponent<ESpineComponent>();
    }
};

// Each row plays one animation once on a skeleton of the game with its table, and reads what track 0 plays once
// that animation has completed: its follow-up (looping or not, at the table's time scale), or still the animation
// itself when nothing follows.
TEST_F(EventTables, ACompletedAnimationIsFollowedByItsRow) {
    // Leave loop out for a follow-up that repeats; the wheel's rows set it to false, as its
    // follow-ups play once.
    struct Row {
        const char* skeleton;
        AddTable table;
        const char* played;
        const char* next;  // null: nothing follows
        bool loop = true;
    };
    AddTable car = &EventTables::CarTable;
    auto cat = Table<Cat_SkeletonDataEvents>();
    auto icons = Table<Ikons_SkeletonDataEvents>();
    auto microbs = Table<Microbs_SkeletonDataEvents>();
    auto wheel = Table<Wheel_SkeletonDataEvents>();
    auto rust = Table<M_SkeletonDataEvents>();
    // Several starts may share one follow-up: Pena_Start and Start_Pena both lead to Pena_Idle.
    // The wheel's chain goes from Wheel_0_1 straight to Wheel_2_0. Rows with nullptr show that an
    // animation with no follow-up stays on the track after it completes.
    const std::vector<Row> rows = {
        {"Car_1", car, "Start", "Idle_Happy_Talk"},
        {"Car_1", car, "Wheel_1", "idle_Wheel_1_Talk"},
        {"Car_1", car, "Wheel_2", "idle_Wheel_2_Talk"},
        {"Car_1", car, "Wheel_0", "Idle_Sad_Talk"},
        {"Car_1", car, "Idle_Obves", nullptr},
        {"Cat", cat, "Five_Start", "Five_Idle"},
        {"Cat", cat, "Five_End", "Like_Idle"},
        {"Cat", cat, "Surprised", "idle2"},
        {"Cat", cat, "Five_End_Dance", "Dance"},
        {"Cat", cat, "Five_End_Happy", "Happy"},
        {"Cat", cat, "Nasos_1_Start", "Nasos_1_Idle"},
        {"Cat", cat, "Nasos_2_Start", "Nasos_2_Idle"},
        {"Cat", cat, "Nasos_1_Activ", "Nasos_1_Trubka_Idle"},
        {"Cat", cat, "Nasos_2_Activ", "Nasos_2_Trubka_Idle"},
        {"Cat", cat, "Nasos_1_End", "idle"},
        {"Cat", cat, "Nasos_2_End", "idle"},
        {"Cat", cat, "Five_End_Juggling", nullptr},
        {"Ikons", icons, "Car_Start", "Car_Idle"},
        {"Ikons", icons, "MonsterTruk_Start", "MonsterTruk_Idle"},
        {"Ikons", icons, "SportCar_Start", "SportCar_Idle"},
        {"Ikons", icons, "Truck_Start", "Truck_Idle"},
        {"Ikons", icons, "Van_Start", "Van_Idle"},
        {"Ikons", icons, "Van_End1", nullptr},
        {"Microbs", microbs, "Start", "Idle"},
        {"Microbs", microbs, "Start_Mask", "Idle_Mask"},
        {"Microbs", microbs, "Pena_Start", "Pena_Idle"},
        {"Microbs", microbs, "Start_Pena", "Pena_Idle"},
        {"Microbs", microbs, "Pena_Start_Mask", "Pena_Idle_Mask"},
        {"Microbs", microbs, "Start_Pena_Mask", "Pena_Idle_Mask"},
        {"Microbs", microbs, "Fear_Green_2", "Idle"},
        {"Microbs", microbs, "Fear_Purple", "Idle"},
        {"Microbs", microbs, "Die", nullptr},
        {"Wheel", wheel, "Wheel_0_1", "Wheel_2_0", false},
        {"Wheel", wheel, "Wheel_2_1", "Wheel_3_0", false},
        {"Wheel", wheel, "Wheel_3_1", "Wheel_4_0", false},
        {"Wheel", wheel, "Wheel_4_1", "Wheel_5_0", false},
        {"Wheel", wheel, "Wheel_5_1", nullptr},
        {"M", rust, "Start", "Idle"},
        {"M", rust, "Fear_Yellow", "Idle"},
        {"M", rust, "Start2", nullptr},
        {"imported", Table<imported_SkeletonDataEvents>(), "animation", nullptr},
    };
    for (const Row& row : rows) {
        std::string what = std::string(row.skeleton) + " " + row.played;
        WorldRig rig = World(row.skeleton);
        row.table(*this, rig);
        // Played without looping at time scale 1, so the animation's duration equals the seconds
        // to step before it completes.
        rig.launcher->PlayAnimations(row.played, false, 1);
        StepPast(rig.Current().Animation().Duration());
        EXPECT_EQ(rig.Playing(), row.next ? row.next : row.played) << what;
        // Loop and time scale below describe a follow-up; without one the entry is still the
        // played animation.
        if (!row.next) continue;
        EXPECT_EQ(rig.Current().Loop(), row.loop) << what;
        EXPECT_FLOAT_EQ(rig.Current().TimeScale(), 1) << what;
    }
}

// A looping entry completes at the end of each loop: an idle with a row of its own restarts, one without loops on.
TEST_F(EventTables, LoopingIdlesRestartOnlyWhenTheirOwnRowSaysSo) {
    WorldRig microbe = World("Microbs");
    WithTable<Microbs_SkeletonDataEvents>(microbe);
    microbe.launcher->PlayAnimations("Idle", true, 1);
    // The name on the track is the same after a restart as after another loop, so the entry itself
    // is kept: a restart puts a new entry there, while looping keeps the old one.
    TrackEntry first = microbe.Current();
    WorldRig car = World("Car_1");
    WithTable<Car_1_SkeletonDataEvents>(car);
    car.launcher->PlayAnimations("Idle_Happy_Talk", true, 1);
    TrackEntry talk = car.Current();
    StepPast(1.2f);
    EXPECT_EQ(microbe.Playing(), "Idle");
    EXPECT_FALSE(microbe.Current() == first);
    EXPECT_TRUE(car.Current() == talk);
}

// Any completion logs "Complete" and freezes the bolt on Twist's first pose: at time scale 0 it never completes.
// That pose shows no bolt, so a flown bolt's holder leaves nothing on the wheel; a played Twist shows the bolt.
TEST_F(EventTables, ABoltFreezesOnTwist) {
    WorldRig bolt = World("Bolts");
    WithTable<Bolts_SkeletonDataEvents>(bolt);
    bolt.launcher->PlayAnimations("Unscrew_Up", false, 1);
    StepPast(0.6f);
    EXPECT_EQ(bolt.Playing(), "Twist");
    EXPECT_FLOAT_EQ(bolt.Current().TimeScale(), 0);
    // Two more seconds would carry a running Twist along; a track time of 0 and a single
    // "Complete" in the log show that it stood still.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(bolt.Current().TrackTime(), 0);
    EXPECT_EQ(bolt.Shows("bolt"), "-");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Complete"}));
    // Played at time scale 1, Twist leaves its first pose after one step, and the slot that read
    // "-" now holds an attachment.
    bolt.launcher->PlayAnimations("Twist", false, 1);
    Step();
    EXPECT_EQ(bolt.Shows("bolt"), "spine_bolt");
}

TEST_F(EventTables, AnInsectDiesOneOfTwoWaysByTheDraw) {
    // The draws are used in turn: 0 gives Die1 to the first insect, 1 gives Die2 to the second.
    // The order here must match the loop's.
    services.ScriptRandom().QueueInt(0).QueueInt(1);
    for (const char* death : {"Die1", "Die2"}) {
        WorldRig insect = World("insects");
        WithTable<insects_SkeletonDataEvents>(insect);
        insect.launcher->PlayAnimations("Fire", false, 1);
        StepPast(0.5f);
        EXPECT_EQ(insect.Playing(), death);
        EXPECT_FALSE(insect.Current().Loop());
    }
}

// The mask's Start_Mask begins with the body's Start; when the body's Start completes, body and mask idle together.
TEST_F(EventTables, ATwoPartMicrobeStartsAndIdlesBodyAndMaskTogether) {
    WorldRig body = World("Microbe", "Body");
    WorldRig mask = World("Microbe", "Mask");
    auto& table = WithTable<Microbe_SkeletonDataEvents>(body);
    // The mask gets no table of its own; the body's table drives it through this pointer, so it is
    // set before the body plays.
    table.LauncherMask = mask.launcher;
    body.launcher->PlayAnimations("Start2", false, 1);
    Step();
    EXPECT_EQ(mask.Playing(), "Start_Mask");
    EXPECT_FALSE(mask.Current().Loop());
    StepPast(0.6f);
    EXPECT_EQ(body.Playing(), "Idle");
    EXPECT_EQ(mask.Playing(), "Idle_Mask");
    EXPECT_TRUE(body.Current().Loop());
    EXPECT_TRUE(mask.Current().Loop());
}

TEST_F(EventTables, TheDiagnosticTableLogsEachHandler) {
    WorldRig rig = World("test_rig");
    auto& table = rig.launcher->GetGameObject().AddComponent<BoltSpineEventProvider>();
    // Set before the first animation so that its Start is logged too.
    rig.launcher->EventProvider = &table;
    rig.launcher->PlayAnimations("Once", false, 1);
    StepPast(0.1f);
    rig.launcher->PlayAnimations("Idle", false, 1);
    Step();
    // Once logs Start, its two events and Complete. It stays on the track after completing, so its
    // End comes when Idle replaces it, just before Idle's own Start.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Start", "Custom Events", "Custom Events", "Complete", "End", "Start"}));
}

// The car skeleton's animations raise the car's callbacks through its table, in the order of their events.
class CarEvents : public LauncherFixture {
protected:
    CarEvents() : rig(World("Car_1")) {
        auto& car = rig.launcher->GetGameObject().AddComponent<ESpineComponent>();
        car.LauncherAnimation = rig.launcher;
        table = &WithTable<Car_1_SkeletonDataEvents>(rig);
        table->_spineComponent = &car;
        // Makes a handler that appends its callback's name to calls. It captures this, so the
        // fixture must outlive the subscriptions.
        auto note = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        subscriptions.push_back(car.OnGoes.Add(note("OnGoes")));
        subscriptions.push_back(car.OnGoesBack.Add(note("OnGoesBack")));
        subscriptions.push_back(car.OnStopMotor.Add(note("OnStopMotor")));
        subscriptions.push_back(car.OnWheel.Add(note("OnWheel")));
        subscriptions.push_back(car.OnIdle.Add(note("OnIdle")));
        subscriptions.push_back(car.OnStartMotor.Add(note("OnStartMotor")));
        subscriptions.push_back(car.OnObves.Add(note("OnObves")));
    }

    WorldRig rig;
    Car_1_SkeletonDataEvents* table;
    std::vector<std::string> calls;
    // Declared last and so destroyed first, before the calls the handlers write to and the rig
    // they are attached to.
    std::vector<Subscription> subscriptions;
};

TEST_F(CarEvents, EachEventReachesItsCallback) {
    struct Row {
        const char* played;
        std::vector<std::string> calls;
    };
    // Calls are compared as whole lists, so order and repeats count: Wheel_2 must raise
    // OnStopMotor before OnWheel, and Idle_Obves raises OnObves twice.
    const std::vector<Row> rows = {
        {"Goes", {"OnGoes"}},
        {"Goes_Garage_Wheel_1", {"OnGoes"}},
        {"Goes_Back", {"OnGoesBack"}},
        {"Wheel_2", {"OnStopMotor", "OnWheel"}},  // then its talking idle, whose "Talk_event" raises nothing
        {"idle", {"OnIdle"}},
        {"Start_Goes_Back_Car_2", {"OnStartMotor", "OnGoesBack"}},
        {"Idle_Obves", {"OnObves", "OnObves"}},
        {"Idle_Sad_Talk", {}},
    };
    for (const Row& row : rows) {
        // One rig serves the rows in turn, so the calls of the row before must be dropped.
        calls.clear();
        rig.launcher->PlayAnimations(row.played, false, 1);
        StepPast(rig.Current().Animation().Duration());
        EXPECT_EQ(calls, row.calls) << row.played;
    }
}

TEST_F(CarEvents, ATableWithoutTheCarFailsOnTheCarsEventsOnly) {
    // The table needs the car when it has a callback to raise. Talk_event raises none and passes
    // with a null pointer; the event in Goes fails.
    table->_spineComponent = nullptr;
    rig.launcher->PlayAnimations("Idle_Happy_Talk", false, 1);
    StepPast(0.2f);  // "Talk_event": nothing to raise
    rig.launcher->PlayAnimations("Goes", false, 1);
    // The failure leaves through Step, where the animation's events are raised, not through
    // PlayAnimations above.
    EXPECT_THROW(Step(), std::runtime_error);
}

}  // namespace
