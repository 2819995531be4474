#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Services/PlayerPrefs.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/SubGearRotateFinalComponent.h"
#include "game/stations/mechanical/engine/SubGearsPulsarComponent.h"
#include "game/stations/mechanical/kit/SubChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubConveyorMoveComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "support/EngineStationScene.h"

using namespace engine;
using namespace game;
using testing_support::EngineSceneOptions;

namespace {

class EngineSteps : public testing_support::EngineStationScene {
protected:
    // The scene with only the steps asked for, the car's gear set breaking `broken` gears; the visit starts.
    void Start(EngineSceneOptions options, int broken = 3, EntitySelectType type = EntitySelectType::PassengerCar) {
        Build(options);
        Module().BeforeSteps = [broken](EntityBaseModel& car) {
            car.GetEntityComponent<EEngineGearsSystemComponent>()->_brokenGear = broken;
        };
        StepUntil([this] { return !VoiceClips().empty(); }, 5);  // the opening curtain's greeting
        greetings = VoiceClips().size();
        StartVisit(type);
    }
    static EngineSceneOptions Only(bool airGun, bool brokenGears, bool newGears) {
        EngineSceneOptions options;
        options.WithAirGun = airGun;
        options.WithBroken = brokenGears;
        options.WithNewGears = newGears;
        return options;
    }
    // The new-gears step's row is in: its gears can be grabbed.
    bool RowIn() const { return newGears->Gears[0]->_circleCollider->Enabled(); }
    // The voice lines played since the visit started (the opening curtain's greeting left out).
    std::vector<std::string> Voices() const {
        std::vector<std::string> all = VoiceClips();
        return {all.begin() + static_cast<long>(std::min(greetings, all.size())), all.end()};
    }
    EGearComponent& SlotOf(const SubGearsDraggableComponent& gear) const {
        return *CarPart<EEngineGearsSystemComponent>().GearAt(gear.Index);
    }

    size_t greetings = 0;
};

// The air-gun step raises OnComplete inside the last puff's blow, but ends only once the gun is back (1.5 x its
// 0.5 s arrival later); each blow plays the whoosh and the last one a support line. The first-time line plays when
// the gun has arrived while "CompressEngine" is absent, and stores it; once stored, the gun arrives silently.
TEST_F(EngineSteps, TheAirGunStepCompletesAtTheLastPuffAndEndsWhenTheGunIsBack) {
    for (bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "heard before" : "first time");
        Restart();
        if (heard) Heard("CompressEngine");
        EngineSceneOptions options = Only(true, false, false);
        options.AirGun.Smoke = 2;
        Start(options);
        double completedAt = -1;
        airGun->Step.OnComplete = [&] { completedAt = Now(); };
        ASSERT_TRUE(StepUntil([&] { return airGun->Gun.Handle.IsDraggable; }, 3));
        EXPECT_EQ(Voices(), heard ? std::vector<std::string>{} : std::vector<std::string>{"murkosh_motor_fan_tutor"});
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CompressEngine", 0), 1);
        ASSERT_TRUE(BlowEveryPuff());
        ASSERT_GE(completedAt, 0);
        EXPECT_EQ(Module().Completions, 0);
        ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 2));
        EXPECT_NEAR(Now() - completedAt, 0.75, 0.05);
        EXPECT_FALSE(airGun->Gun.Handle.GetGameObject().ActiveSelf());
        std::vector<std::string> effects = ClipsOn(AudioSourceType::Effects);
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "Whoosh2_Engine"), 2);
        EXPECT_EQ(Voices().size(), heard ? 1u : 2u) << "the support line";
    }
}

// Asked for more puffs than the car has, the step shows them all, and all must be blown.
TEST_F(EngineSteps, MorePuffsThanTheCarHasShowsThemAll) {
    EngineSceneOptions options = Only(true, false, false);
    options.AirGun.Smoke = 1000;
    Start(options);
    size_t all = CarPart<ECreatSmokeAirGunComponent>().SmokePoints.size();
    EXPECT_EQ(airGun->Step.Puffs().size(), all);
    EXPECT_EQ(airGun->Step.PuffsLeft(), static_cast<int>(all));
    for (const auto& puff : airGun->Step.Puffs()) EXPECT_TRUE(puff->GetGameObject().ActiveSelf());
}

// With one, two or three broken gears: a support line when exactly one gear is left to land, and the end with the
// last one: OnComplete at that landing, CompleteComponents once the chest has slid out (0.5 s later).
TEST_F(EngineSteps, TheBrokenGearsTaskSupportsAtTheLastButOneAndEndsWithTheChestOut) {
    struct Row {
        int broken;
        std::vector<int> supportAfter;  // the landings (from 1) after which a support line comes
    };
    for (const Row& row : {Row{1, {}}, Row{2, {1}}, Row{3, {2}}}) {
        SCOPED_TRACE(std::to_string(row.broken) + " broken gears");
        Restart();
        Heard("BrokenEngine");
        Start(Only(false, true, false), row.broken);
        double completedAt = -1;
        broken->Step.OnComplete = [&] { completedAt = Now(); };
        ASSERT_TRUE(StepUntil([&] { return !broken->Chest.Move.RunningSequence().IsActive(); }, 2));
        std::vector<EGearComponent*> gears = BrokenGears();
        ASSERT_EQ(static_cast<int>(gears.size()), row.broken);
        std::vector<int> supports;
        for (int k = 0; k < row.broken; ++k) {
            size_t before = VoiceClips().size();
            DragGearToChest(*gears[static_cast<size_t>(k)]);
            ASSERT_TRUE(StepUntil([&] { return !gears[static_cast<size_t>(k)]->GetGameObject().ActiveSelf(); }, 2));
            Step(20);  // a line still sounding fades out first
            if (VoiceClips().size() > before) supports.push_back(k + 1);
            EXPECT_EQ(broken->Step.GearsLeft(), row.broken - k - 1);
        }
        EXPECT_EQ(supports, row.supportAfter);
        ASSERT_GE(completedAt, 0);
        EXPECT_EQ(Module().Completions, 0);
        ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 2));
        EXPECT_NEAR(Now() - completedAt, 0.5, 0.05);
        EXPECT_FALSE(broken->Chest.Objects.Chest.ActiveSelf());
    }
}

// While one broken gear is held the others cannot be grabbed; after a wrong drop they can be, at the release.
TEST_F(EngineSteps, OnlyOneBrokenGearCanBeHeldAtATime) {
    Start(Only(false, true, false), 3);
    ASSERT_TRUE(StepUntil([&] { return !broken->Chest.Move.RunningSequence().IsActive(); }, 2));
    std::vector<EGearComponent*> gears = BrokenGears();
    Vec3 from = gears[0]->GetTransform().Position();
    driver->PointerDownWorld(0, from);
    Step();
    EXPECT_FALSE(gears[1]->_circleCollider->Enabled());
    EXPECT_FALSE(gears[2]->_circleCollider->Enabled());
    EXPECT_TRUE(gears[0]->_circleCollider->Enabled());
    driver->PointerMoveWorld(0, {0, -5, 0});
    Step(3);
    driver->PointerUpWorld(0, {0, -5, 0});
    Step();
    EXPECT_TRUE(gears[1]->_circleCollider->Enabled());
    EXPECT_TRUE(gears[2]->_circleCollider->Enabled());
    EXPECT_TRUE(gears[0]->IsDraggable);
}

// A conveyor gear is seated only when released over its own open slot with its centre within the slot's radius;
// over its slot but farther, or carried out of it before the release, or over another gear's seated slot, it is a
// wrong drop: the error line and effect, its slot hidden again, and home after 1.5 s.
TEST_F(EngineSteps, AConveyorGearIsSeatedOnlyOnItsOwnOpenSlotWithinItsRadius) {
    enum class Drop { Own, BeyondRadius, LeftSlot, SeatedSlot };
    struct Row {
        const char* what;
        Drop drop;
        bool seated;
    };
    const Row rows[] = {{"own slot, within the radius", Drop::Own, true},
                        {"own slot, beyond the radius", Drop::BeyondRadius, false},
                        {"own slot, left before the release", Drop::LeftSlot, false},
                        {"another gear's seated slot", Drop::SeatedSlot, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        Heard("NewEngine");
        Start(Only(false, false, true), 2);
        ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
        SubGearsDraggableComponent& first = *newGears->Gears[0];
        SubGearsDraggableComponent& second = *newGears->Gears[1];
        EGearComponent& slot = SlotOf(second);
        Vec3 home = second.GetTransform().Position();
        Vec3 centre = slot.GetTransform().Position();
        if (row.drop == Drop::SeatedSlot) {
            DragNewGear(first, SlotOf(first).GetTransform().Position());
            ASSERT_TRUE(StepUntil([&] { return !first.GetGameObject().ActiveSelf(); }, 2));
            ASSERT_TRUE(SlotOf(first).PartGear());
            centre = SlotOf(first).GetTransform().Position();
        }
        int errors = 0;
        Subscription token = second.OnError.Add([&errors] { ++errors; });
        Vec3 at = row.drop == Drop::BeyondRadius ? centre + Vec3{slot.Radius() * 1.3f, 0, 0} : centre;
        if (row.drop == Drop::LeftSlot) {
            Vec3 finger = at - Vec3{second._xOffset, 0, 0};
            driver->PointerDownWorld(0, home);
            Step();
            for (int i = 1; i <= 12; ++i) {
                driver->PointerMoveWorld(0, home + (finger - home) * (i / 12.0f));
                Step();
            }
            Step(3);
            ASSERT_TRUE(second.OverSlot());
            driver->PointerMoveWorld(0, finger + Vec3{0, -6, 0});
            Step(3);
            driver->PointerUpWorld(0, finger + Vec3{0, -6, 0});
            Step();
        } else {
            DragNewGear(second, at);
        }
        StepSeconds(1.6);
        EXPECT_EQ(!second.GetGameObject().ActiveSelf(), row.seated);
        EXPECT_EQ(slot.PartGear(), row.seated);
        EXPECT_EQ(slot.GetGameObject().ActiveSelf(), row.seated) << "a wrong drop hides its slot again";
        EXPECT_EQ(errors, row.seated ? 0 : 1);
        if (!row.seated) {
            EXPECT_NEAR(Vec3::Distance(second.GetTransform().Position(), home), 0, 1e-3f);
        }
    }
}

// The conveyor gears cannot be grabbed while the conveyor and the row move in; grabbing one then shows only its own
// open slot, with its fading outline.
TEST_F(EngineSteps, GrabbingAConveyorGearShowsOnlyItsOwnOpenSlot) {
    Start(Only(false, false, true), 3);
    ASSERT_TRUE(StepUntil([&] { return !newGears->Conveyor.RunningSequence().IsActive(); }, 2));
    for (auto* gear : newGears->Gears) EXPECT_FALSE(gear->_circleCollider->Enabled());
    ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 2));
    EXPECT_TRUE(newGears->Gears[2]->_circleCollider->Enabled());
    EXPECT_FALSE(newGears->Gears[3]->GetGameObject().ActiveSelf()) << "only one gear per broken slot";
    SubGearsDraggableComponent& gear = *newGears->Gears[1];
    driver->PointerDownWorld(0, gear.GetTransform().Position());
    Step();
    for (const auto& ref : newGears->Step.Slots()) {
        EXPECT_EQ(ref->GetGameObject().ActiveSelf(), ref->Index == gear.Index);
        EXPECT_EQ(ref->IsFadePulsing(), ref->Index == gear.Index);
    }
    driver->PointerUpWorld(0, gear.GetTransform().Position());
    Step();
    for (const auto& ref : newGears->Step.Slots()) EXPECT_FALSE(ref->GetGameObject().ActiveSelf());
}

// The start-and-stop sound of each car type, played one clip after the other on the loop source at 0.15; a type
// outside the table plays nothing.
TEST_F(EngineSteps, TheEngineSoundIsTheCarTypesStartAndStopClips) {
    struct Row {
        EntitySelectType type;
        std::vector<std::string> clips;
    };
    const Row rows[] = {
        {EntitySelectType::PassengerCar, {"Car_Engine_Start_2_Engine", "SUV_Engine_Stop_2_Engine"}},
        {EntitySelectType::Minivan, {"start_bus_Engine", "Car_Engine_Stop_Engine"}},
        {EntitySelectType::MonsterTruck, {"MonsterTruck_startup_Engine", "Car_Engine_Stop_9_Engine"}},
        {EntitySelectType::Truck, {"Truck_Engine_Start_4_Engine", "SUV_Engine_Stop_1_Engine"}},
        {EntitySelectType::SportCar, {"start_bus_Engine", "SUV_Engine_Stop_3_Engine"}},
        {EntitySelectType::None, {}},
    };
    Start(Only(false, false, true), 1);
    ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
    StepSeconds(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(engine::EnumName(row.type));
        size_t before = OperationsOn(AudioSourceType::Loop).size();
        newGears->Step.PlayEngineSound(row.type);
        StepSeconds(8);
        std::vector<AudioOperation> ops = OperationsOn(AudioSourceType::Loop);
        std::vector<std::string> played;
        std::vector<float> volumes;
        for (size_t i = before; i < ops.size(); ++i) {
            bool play = ops[i].kind == AudioOperationKind::Play || ops[i].kind == AudioOperationKind::PlayOneShot;
            if (play) played.push_back(ops[i].clip);
            if (ops[i].kind == AudioOperationKind::Volume) volumes.push_back(ops[i].value);
        }
        EXPECT_EQ(played, row.clips);
        for (float v : volumes) EXPECT_FLOAT_EQ(v, 0.15f);
    }
}

// The last seating raises OnComplete, then the set spins (the Gear effect, every gear and dot turning) and the
// task ends after _timeRotate; with the spin part off it ends after _timeDontRotate without turning. A task
// cleared while the set spins never calls back.
TEST_F(EngineSteps, TheSpinEndsTheTaskAfterItsTimeOrNeverWhenCleared) {
    struct Row {
        const char* what;
        bool spinUsed;
        bool clearMidSpin;
        double endsAfter;  // -1: never
    };
    const Row rows[] = {{"spin on", true, false, 2}, {"spin off", false, false, 0.5}, {"cleared", true, true, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        Start(Only(false, false, true), 1);
        newGears->Spin.IsUsed = row.spinUsed;
        double completedAt = -1;
        newGears->Step.OnComplete = [&] { completedAt = Now(); };
        ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
        SubGearsDraggableComponent& gear = *newGears->Gears[0];
        EGearComponent& slot = SlotOf(gear);
        DragNewGear(gear, slot.GetTransform().Position());
        ASSERT_TRUE(StepUntil([&] { return completedAt >= 0; }, 2));
        if (row.clearMidSpin) {
            Step(10);
            Module().ClearModule();
        }
        int frames = FramesUntil([&] { return Module().Completions == 1; }, 3);
        if (row.endsAfter < 0) {
            EXPECT_EQ(frames, -1);
            continue;
        }
        EXPECT_NEAR(Now() - completedAt, row.endsAfter, 0.05);
        EGearComponent& gear0 = *CarPart<EEngineGearsSystemComponent>().GearAt(0);
        float half = gear0.GetTransform().EulerAngles().z;
        Step(3);
        float turned = gear0.GetTransform().EulerAngles().z;
        if (row.spinUsed) {
            EXPECT_GT(half, 300) << "still turning at the end";
            EXPECT_NEAR(turned, 0, 1e-2f) << "720 degrees: two whole turns";
        } else {
            EXPECT_EQ(half, 0);
            EXPECT_EQ(turned, 0);
        }
    }
}

// The pulse hint visits the shown conveyor gears in list order, one 2.3 s cycle each, skips seated gears and stops
// once every gear is seated. A grab, or the tutorial's OnTutor, stops it with the gears back at their scales; a
// release or OffTutor resumes it. A cleared pulse forgets the scales it recorded.
TEST_F(EngineSteps, ThePulseHintVisitsTheShownGearsAndPausesForGrabsAndTheTutorial) {
    Heard("NewEngine");
    Start(Only(false, false, true), 2);
    ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
    SubGearsPulsarComponent& pulse = newGears->Pulsar;
    SubGearsDraggableComponent& first = *newGears->Gears[0];
    SubGearsDraggableComponent& second = *newGears->Gears[1];
    Vec3 size = first.GetTransform().LocalScale();
    EXPECT_EQ(pulse.Current(), 0);
    StepSeconds(1.6);
    EXPECT_GT(first.GetTransform().LocalScale().x, size.x * 1.01f) << "swelling after the rest";
    StepSeconds(0.8);
    EXPECT_EQ(pulse.Current(), 1);
    first.OnTutor.Invoke();
    EXPECT_FALSE(pulse.IsPulsing());
    first.OffTutor.Invoke();
    EXPECT_TRUE(pulse.IsPulsing());

    DragNewGear(second, SlotOf(second).GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return !second.GetGameObject().ActiveSelf(); }, 2));
    EXPECT_EQ(pulse.Current(), 0) << "the seated gear is skipped";
    EXPECT_TRUE(pulse.IsPulsing());
    DragNewGear(first, SlotOf(first).GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1 || newGears->Step.GearsLeft() == 0; }, 2));
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(pulse.RecordedSizes(), 0u);
}

// A pulse cleared in the middle of its task forgets the scales it recorded: nothing restores them afterwards.
TEST_F(EngineSteps, AClearedPulseRestoresNoStaleScales) {
    Start(Only(false, false, true), 2);
    ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
    SubGearsPulsarComponent& pulse = newGears->Pulsar;
    EXPECT_EQ(pulse.RecordedSizes(), 5u);
    Module().ClearModule();
    EXPECT_EQ(pulse.RecordedSizes(), 0u);
    EXPECT_FALSE(pulse.IsPulsing());
    newGears->Gears[0]->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    pulse.DisableAnimation();
    EXPECT_EQ(newGears->Gears[0]->GetTransform().LocalScale(), (Vec3{0.5f, 0.5f, 1}));
}

// The gear chest's lid answers the broken gears: a grab opens it with the pick sound; a wrong drop plays an error
// line and the error effect and closes it; a drop into the chest plays the drop sound, raises the chest to 10 and
// closes the lid, and the landing lowers it to 8. A lid that is off does none of it, but the gear still lands.
TEST_F(EngineSteps, TheGearChestLidAnswersEachGearEvent) {
    for (bool lidUsed : {true, false}) {
        SCOPED_TRACE(lidUsed ? "lid on" : "lid off");
        Restart();
        Heard("BrokenEngine");
        EngineSceneOptions options = Only(false, true, false);
        options.Chest.LidUsed = lidUsed;
        Start(options, 1);
        ASSERT_TRUE(StepUntil([&] { return !broken->Chest.Move.RunningSequence().IsActive(); }, 2));
        EGearComponent& gear = *BrokenGears()[0];
        SkeletonAnimation& chest = *broken->Chest.Objects.Rig.World;
        size_t effects = ClipsOn(AudioSourceType::Effects).size();
        size_t voices = Voices().size();
        auto moment = [&](const char* what) {
            TrackEntry entry = chest.AnimationState().GetCurrent(0);
            std::vector<std::string> clips = ClipsOn(AudioSourceType::Effects);
            std::string line = std::string(what) + ": " + (entry ? entry.Animation().Name() : "-") + " " +
                               std::to_string(chest.SortingOrder());
            for (size_t i = effects; i < clips.size(); ++i) line += " " + clips[i];
            if (Voices().size() > voices) line += " +voice";
            effects = clips.size();
            voices = Voices().size();
            return line;
        };
        std::vector<std::string> seen;
        Vec3 home = gear.GetTransform().Position();
        driver->PointerDownWorld(0, home);
        Step();
        seen.push_back(moment("grab"));
        driver->PointerMoveWorld(0, {0, -5, 0});
        Step(3);
        driver->PointerUpWorld(0, {0, -5, 0});
        Step(20);
        seen.push_back(moment("wrong drop"));
        StepSeconds(1.6);
        DragGearToChest(gear);
        StepSeconds(0.6);
        seen.push_back(moment("falling"));
        ASSERT_TRUE(StepUntil([&] { return !gear.GetGameObject().ActiveSelf(); }, 2));
        seen.push_back(moment("landed"));
        std::vector<std::string> expected =
            lidUsed ? std::vector<std::string>{"grab: Open 8 metal_small_movement_06_Engine",
                                               "wrong drop: Close 8 Error_Engine +voice",
                                               "falling: Close 10 metal_small_movement_06_Engine Barefoot_Metal_Engine",
                                               "landed: Close 8"}
                    : std::vector<std::string>{"grab: - 8", "wrong drop: - 8", "falling: - 8", "landed: - 8"};
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace

// A step cleared midway (the station left, the visit ended) leaves nothing running: no step ends later, no
// first-time line is spoken or stored, and the engine view and the step's own chest or conveyor are hidden.
TEST_F(EngineSteps, AStepClearedMidwayNeverEndsOrSpeaksLater) {
    enum class Moment { GunComing, GunOut, ChestComing, GearFalling, ConveyorComing, GearSeating };
    struct Row {
        const char* what;
        Moment moment;
        const char* flag;  // the step's first-time flag, never stored
    };
    const Row rows[] = {{"air gun, before the gun comes", Moment::GunComing, "CompressEngine"},
                        {"air gun, the gun out", Moment::GunOut, nullptr},
                        {"broken gears, the chest sliding in", Moment::ChestComing, "BrokenEngine"},
                        {"broken gears, the last gear falling in", Moment::GearFalling, nullptr},
                        {"new gears, the conveyor sliding in", Moment::ConveyorComing, "NewEngine"},
                        {"new gears, the last gear being seated", Moment::GearSeating, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        bool gun = row.moment == Moment::GunComing || row.moment == Moment::GunOut;
        bool chest = row.moment == Moment::ChestComing || row.moment == Moment::GearFalling;
        Start(Only(gun, chest, !gun && !chest), 1);
        StationStepComponent& step = gun     ? static_cast<StationStepComponent&>(airGun->Step)
                                     : chest ? static_cast<StationStepComponent&>(broken->Step)
                                             : static_cast<StationStepComponent&>(newGears->Step);
        bool completed = false;
        step.OnComplete = [&completed] { completed = true; };
        switch (row.moment) {
            case Moment::GunOut:
                ASSERT_TRUE(StepUntil([&] { return airGun->Gun.Handle.IsDraggable; }, 3));
                break;
            case Moment::GearFalling:
                ASSERT_TRUE(StepUntil([&] { return !broken->Chest.Move.RunningSequence().IsActive(); }, 2));
                DragGearToChest(*BrokenGears()[0]);
                Step(10);
                break;
            case Moment::GearSeating:
                ASSERT_TRUE(StepUntil([&] { return RowIn(); }, 4));
                DragNewGear(*newGears->Gears[0], SlotOf(*newGears->Gears[0]).GetTransform().Position());
                Step(5);
                break;
            default:
                Step(10);
        }
        Module().ClearModule();
        StepSeconds(4);
        EXPECT_FALSE(completed);
        EXPECT_EQ(Module().Completions, 0);
        EXPECT_FALSE(step.ParentContainer->ActiveSelf());
        if (row.flag) {
            EXPECT_EQ(PlayerPrefs::GetInt(row.flag, 0), 0);
        }
        if (gun) {
            EXPECT_FALSE(airGun->Gun.Handle.GetGameObject().ActiveSelf()) << "the gun stays away";
        }
        if (chest) {
            EXPECT_FALSE(broken->Chest.Objects.Chest.ActiveSelf());
        }
        if (!gun && !chest) {
            EXPECT_FALSE(newGears->Objects.Conveyor.ActiveSelf());
            EXPECT_FALSE(RowIn());
        }
    }
}
