/*
 * Plays the radiator and windshield close-up washes on a truck and checks when their goals,
 * sounds, pictures and endings come. Each fixture opens the matching view of the car and builds
 * its stages; a test then gives a stage its parent, starts it and touches targets or foam points
 * with a tool's spray collider. Results are read from OnComplete counters, from the operations
 * recorded by the headless audio backend and from the bench's completion times. Stage settings
 * such as the number of targets, microbes or the rinsed share are put in place before the stage
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WashScene.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Skeleton/AnimationState.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/cleaning/CarWashLooksBuilder.h"
#include "game/stations/cleaning/EAirGunItemComponent.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/EWiperAnimationComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWiperFinalComponent.h"
#include "game/stations/cleaning/radiator/BubbleRadiatorPistolItemComponent.h"
#include "game/stations/cleaning/radiator/CompressedAirGunComponent.h"
#include "game/stations/cleaning/radiator/RadiatorWashTemplate.h"
#include "game/stations/cleaning/radiator/WaterRadiatorPistolItemComponent.h"
#include "game/stations/cleaning/windshield/WaterWindPistolItemComponent.h"
#include "game/stations/cleaning/windshield/WindShieldWashTemplate.h"
#include "game/stations/tools/SubAirGunPistolComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"

using namespace engine;
using namespace game;

namespace stations_test {
namespace {

// Reaches the spray collider through the stage's own sub-module provider, so a test touches points
// with the collider that the stage's tool carries. The tool must be among the stage's sub-modules,
// because the result is dereferenced unchecked.
template <class Stage, class Tool>
const BubblePistolCollider& SprayOf(const Stage& stage) {
    return *stage._subProvider->template GetSubModuleComponent<Tool>()->_pistolCollider.Get();
}

// What the close-up washes' benches share: the car's close-up view groups and the sounds started on a source.
class CloseUpBench : public WashScene {
protected:
    using WashScene::WashScene;

    ESelectParentElementComponent& Groups() const { return *Car().GetEntityComponent<ESelectParentElementComponent>(); }
    ECreatStagePointComponent& StagePoints() const { return *Car().GetEntityComponent<ECreatStagePointComponent>(); }
    // Keeps the order and length of the list, so an index here is the same index in the car's
    // point set. The refs must be alive, as the callers dereference the pointers.
    static std::vector<EFoamPointComponent*> Resolve(const ECreatStagePointComponent::PointList& list) {
        std::vector<EFoamPointComponent*> points;
        for (const auto& ref : list) points.push_back(ref.Get());
        return points;
    }
    // The clips started on the sources of `type` so far.
    std::vector<std::string> Started(AudioSourceType type) const {
        // The list is cumulative and grouped by source, in play order within each source. Tests
        // therefore compare its size before and after an action to find what that action started.
        std::vector<std::string> clips;
        for (const auto& ref : Audio()._componentSourceList) {
            if (!ref.Get() || ref->Type() != type) continue;
            // The const_cast lets this helper stay const while it reaches the engine; it only
            // reads the recorded operations.
            for (const AudioOperation& op :
                 engine::Audio::Of(const_cast<CloseUpBench*>(this)->Engine()).Headless()->Operations(*ref->Source())) {
                // Both ways of starting a clip count; other recorded operations are passed over.
                if (op.kind == AudioOperationKind::Play || op.kind == AudioOperationKind::PlayOneShot)
                    clips.push_back(op.clip);
            }
        }
        return clips;
    }
    bool LoopPlays() const {
        for (const auto& ref : Audio()._componentSourceList) {
            if (ref.Get() && ref->Type() == AudioSourceType::Loop && ref->Source()->IsPlaying()) return true;
        }
        return false;
    }
    // The range holds the lowest scale in x and the highest in y. Only the x scale of a point is
    // tested, with a small allowance for rounding.
    static void ExpectScales(const std::vector<EFoamPointComponent*>& points, Vec2 range) {
        for (EFoamPointComponent* point : points) {
            float scale = point->GetTransform().LocalScale().x;
            EXPECT_GE(scale, range.x - 1e-4f);
            EXPECT_LE(scale, range.y + 1e-4f);
        }
    }
};

class RadiatorStages : public CloseUpBench {
protected:
    RadiatorStages() : CloseUpBench(EntitySelectType::Truck, &BuildRadiatorWashStages) {
        // The radiator view has to be on before a stage starts, since points under a view that is
        // off could not be active in the hierarchy.
        Groups().EnableModelElement(Groups().RadiatorModelElement);
    }

    CompressedAirGunComponent& AirGun() const { return Stage<CompressedAirGunComponent>(); }
    WaterRadiatorPistolItemComponent& Water() const { return Stage<WaterRadiatorPistolItemComponent>(); }
    ECreatAirGunItemComponent& Items() const { return *Car().GetEntityComponent<ECreatAirGunItemComponent>(); }
    // A snapshot: targets added later are not in it, so it is taken after GrowTargets.
    std::vector<EAirGunItemComponent*> Targets() const {
        std::vector<EAirGunItemComponent*> targets;
        for (const auto& ref : Items().ItemPoints) targets.push_back(ref.Get());
        return targets;
    }
    // More targets on the radiator, up to `count`.
    void GrowTargets(size_t count) {
        // Adds nothing when the car already has `count` targets. It is called before StartAirGun
        // so that the stage starts with all of them.
        while (Items().ItemPoints.size() < count)
            Items().ItemPoints.emplace_back(&BuildAirGunItem(Engine(), Items().ItemParent->GetTransform()));
    }
    void StartAirGun() {
        // The view is handed over first, so the stage knows its parent when the next call starts
        // it.
        AirGun().SetParentSetting(&Groups().RadiatorModelElement);
        AirGun().SetAirGunItem();
    }
    void StartWater() {
        Water().SetParentSetting(&Groups().RadiatorModelElement);
        Water().SetWaterPistolItem();
    }
    const BubblePistolCollider& AirSpray() const {
        return SprayOf<CompressedAirGunComponent, SubAirGunPistolComponent>(AirGun());
    }
    const BubblePistolCollider& FoamSpray() const {
        return SprayOf<BubbleRadiatorPistolItemComponent, SubBubblePistolComponent>(
            Stage<BubbleRadiatorPistolItemComponent>());
    }
    const BubblePistolCollider& WaterSpray() const {
        return SprayOf<WaterRadiatorPistolItemComponent, SubWaterPistolComponent>(Water());
    }
    static std::string Playing(EAirGunItemComponent& target) {
        TrackEntry entry = target._launcherSkeletonAnimation->Provider->ReferenseState().GetCurrent(0);
        // With nothing on track 0 the result is an empty string, so a comparison with an animation
        // name fails instead of reading an invalid entry.
        return entry ? entry.Animation().Name() : std::string();
    }
    static int BurstsPlaying(EAirGunItemComponent& target) {
        int playing = 0;
        for (const auto& burst : target._effectLeauf) playing += burst->IsPlaying() ? 1 : 0;
        return playing;
    }
    const Sprite* RadiatorPicture() const {
        // Pictures are compared by address with the entries of RadiatorLook, which tells which
        // look is shown without inspecting its contents.
        return Car().GetEntityComponent<ERadiatorAnimationComponent>()->_radiator->Sprite();
    }
    const Sprite* RadiatorLook(RadiatorType type) const {
        // The enum value is the index, so the order of RadiatorType and of the sprite list must
        // agree.
        return Car().GetEntityComponent<ERadiatorAnimationComponent>()->_radiatorSprite[static_cast<int>(type)];
    }
};

// Ten targets: every kind of spray blows a target away once, the 9th hit is the goal and still makes its own sound,
// and the one left is finished silently (a missed insect falls with Fire, without its event). A leaf bursts with
// the particle effect of its own picture.
TEST_F(RadiatorStages, TenTargetsEndOnTheNinthHitAndTheLastGoesSilently) {
    GrowTargets(10);
    StartAirGun();
    StepSeconds(1);
    std::vector<EAirGunItemComponent*> targets = Targets();
    ASSERT_EQ(targets.size(), 10u);
    // The missed target is an insect when there is one.
    auto insect = std::find_if(targets.begin(), targets.end(),
                               [](EAirGunItemComponent* t) { return t->Type() == AirGunItemType::Insect; });
    ASSERT_NE(insect, targets.end()) << "the seeded draw has an insect";
    ASSERT_TRUE(std::any_of(targets.begin(), targets.end(),
                            [](EAirGunItemComponent* t) { return t->Type() == AirGunItemType::Leauf; }));
    // Moves the insect to the end and shifts those behind it one place forward. Were it at index 2
    // of 10, targets 3 to 9 would become 2 to 8 and the insect 9, outside the nine hits below.
    std::rotate(insect, insect + 1, targets.end());
    EAirGunItemComponent& missed = *targets.back();
    int events = 0, goals = 0;
    std::vector<Subscription> watch;
    for (EAirGunItemComponent* target : targets) {
        // A target's kind comes from the draw, so both events of each target feed one counter.
        watch.push_back(target->onHitToInsect.Add([&] { ++events; }));
        watch.push_back(target->onHitToLeauf.Add([&] { ++events; }));
    }
    AirGun().OnComplete = [&] { ++goals; };
    // The three sprays take turns: hit 5 (i = 4) uses the foam first and then the water, so a
    // second touch by a different tool is also shown to be ignored.
    const BubblePistolCollider* sprays[] = {&AirSpray(), &FoamSpray(), &WaterSpray()};

    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        // Checked before each hit, including the ninth, so the goal cannot have come early.
        EXPECT_EQ(goals, 0);
        size_t sounds = Started(AudioSourceType::Effects).size();
        Touch(*targets[i], *sprays[i % 3]);
        Touch(*targets[i], *sprays[(i + 1) % 3]);
        EXPECT_EQ(events, i + 1) << "one event per target, whatever the spray";
        // Exactly one new clip for two touches. On the ninth hit this also shows that finishing
        // the tenth target adds no sound. The assert also guarantees that back() has an element to
        // read.
        ASSERT_EQ(Started(AudioSourceType::Effects).size(), sounds + 1);
        std::string sound = Started(AudioSourceType::Effects).back();
        if (targets[i]->Type() == AirGunItemType::Leauf) {
            EXPECT_EQ(sound, "Whoosh2_Engine");
            EXPECT_EQ(BurstsPlaying(*targets[i]), 1);
            // Count() is the index of the leaf's picture, and the burst at the same index must be
            // the one playing.
            EXPECT_TRUE(targets[i]->_effectLeauf[targets[i]->Count()]->IsPlaying());
        } else {
            // Only part of the clip name is matched, so any clip of that family passes.
            EXPECT_NE(sound.find("small_mutant_voice_emotes"), std::string::npos) << sound;
            EXPECT_EQ(Playing(*targets[i]), "Fire");
        }
    }
    EXPECT_EQ(goals, 1);
    // The hit counter is back at zero once the goal has been reported.
    EXPECT_EQ(AirGun().Hits(), 0);
    EXPECT_TRUE(missed.StageCompletion());
    EXPECT_EQ(Playing(missed), "Fire");
    EXPECT_EQ(events, 9) << "the missed one raises no event";

    // A target already done ignores both a late spray and the finish.
    size_t sounds = Started(AudioSourceType::Effects).size();
    Touch(missed, AirSpray());
    // EndItem is called on a target that was already hit, the reverse of the late spray on the
    // target that was finished without a hit.
    targets[0]->EndItem();
    EXPECT_EQ(events, 9);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(Started(AudioSourceType::Effects).size(), sounds);
}

// The on-demand washes fade the loop sound out as they start; a tool pressed during that fade keeps its own loop.
TEST_F(RadiatorStages, AnAirGunPressedDuringTheLoopFadeKeepsItsLoop) {
    StartAirGun();
    auto& handle = *AirGun()._subProvider->GetSubModuleComponent<SubPistolDragComponent>();
    // The handle can't be dragged until the stage has made it draggable, so a press before that
    // would not test the loop.
    ASSERT_TRUE(StepUntil([&] { return handle.IsDraggable; }, 2));
    Audio().SmoothlyFadeLoop(0.5f);
    // The press must land while the fade is still running, hence the short wait.
    StepSeconds(0.2);
    driver->PointerDown(0, driver->ScreenPointOf(handle.GetGameObject()));
    Step();
    ASSERT_TRUE(LoopPlays());
    // Long enough for a fade that was not dropped to show, as silence in the next check or as a
    // lower volume in the one after it.
    StepSeconds(1);
    EXPECT_TRUE(LoopPlays());
    EXPECT_FLOAT_EQ(Audio().Loop()->GetVolume(), 0.5f);
    driver->PointerUp(0, driver->ScreenPointOf(handle.GetGameObject()));
}

// A water stage with no foam stage before it covers every radiator point in foam of scale 1.7 to 2; the radiator
// turns clean as the pistol arrives; each point's first rinse counts, and from the goal rinse the pistol's leave
// (1.1 s), the light's move (0.5 s) and its pause (1 s) end the step 2.6 s later.
TEST_F(RadiatorStages, TheWaterStageCleansTheRadiatorAndEndsAfterTheLightSweep) {
    std::vector<EFoamPointComponent*> points = Resolve(StagePoints().RadiatorFoamPoints);
    ASSERT_GE(points.size(), 3u);
    StartWater();
    Step();
    for (EFoamPointComponent* point : points) {
        EXPECT_TRUE(point->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(point->FoamType, FoamType::Bubble);
    }
    ExpectScales(points, WaterRadiatorPistolItemComponent::kStandaloneScale);
    // Read one frame after the start, before the pistol has arrived; the same comparison one
    // second later must give the clean picture.
    EXPECT_NE(RadiatorPicture(), RadiatorLook(RadiatorType::Clear));
    StepSeconds(1);
    EXPECT_EQ(RadiatorPicture(), RadiatorLook(RadiatorType::Clear)) << "clean behind the foam once the pistol is in";

    int goals = 0;
    Water().OnComplete = [&] { ++goals; };
    // Rounds a fractional goal up to whole rinses: 4.5 becomes 5.499 and is cut to 5, while 4
    // becomes 4.999 and stays 4.
    const int needed = static_cast<int>(Water().Goal() + 0.999f);
    for (int i = 0; i < needed - 1; ++i) {
        Touch(*points[i], WaterSpray());
        // The repeated touch must leave the count alone; otherwise the goal would arrive before
        // the last point is touched.
        Touch(*points[i], WaterSpray());
    }
    EXPECT_EQ(goals, 0) << "a second rinse of a point does not count";
    EXPECT_FLOAT_EQ(Water().Rinsed(), static_cast<float>(needed - 1));
    Touch(*points[needed - 1], WaterSpray());
    // Taken right after the goal rinse, as the 2.6 s to the end of the step are measured from
    // here.
    double goal = Now();
    EXPECT_EQ(goals, 1);
    // The two waits bracket the expected end: 2.5 s is still too early and 2.7 s is past it.
    StepSeconds(2.5);
    EXPECT_EQ(Bench().Completes(), 0);
    StepSeconds(0.2);
    ASSERT_EQ(Bench().Completes(), 1);
    EXPECT_NEAR(Bench().completeTimes[0] - goal, 2.6, 0.05);
    EXPECT_EQ(RadiatorPicture(), RadiatorLook(RadiatorType::Clear));
}

class WindShieldStages : public CloseUpBench {
protected:
    WindShieldStages() : CloseUpBench(EntitySelectType::Truck, &BuildWindShieldWashStages) {
        Groups().EnableModelElement(Groups().WindShieldModelElement);
    }

    WaterWindPistolItemComponent& Water() const { return Stage<WaterWindPistolItemComponent>(); }
    SubWindMicrobeLogicComponent& WaterMicrobes() const {
        return *Water()._subProvider->GetSubModuleComponent<SubWindMicrobeLogicComponent>();
    }
    std::vector<EFoamPointComponent*> Points() const { return Resolve(StagePoints().WindShieldPoints); }
    MicrobeInfo& Record() const {
        // The car's own record of windshield microbes, returned by reference so that a test can
        // clear its list of current points and walk its microbes.
        return *Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::WindShield);
    }
    void StartWater() {
        Water().SetParentSetting(&Groups().WindShieldModelElement);
        Water().SetWaterPistolItem();
    }
    const BubblePistolCollider& WaterSpray() const {
        return SprayOf<WaterWindPistolItemComponent, SubWaterPistolComponent>(Water());
    }
};

// The goal needs no windshield microbe alive and a rinsed share of at least the stage's; it is tested at each
// rinse and at each death. The rows: microbes brought out, points, share, rinses before the deaths.
TEST_F(WindShieldStages, TheGoalWaitsForTheLastMicrobeAndTheRinsedShare) {
    struct Row {
        int microbes;
        size_t points;
        float share;
        int rinses;
        const char* when;
    };
    // The figures in the rows depend on this number: 9 of 18 is exactly 0.5, while 8 of 18 is
    // about 0.44.
    ASSERT_EQ(Points().size(), 18u);
    const Row rows[] = {
        {0, 18, 0.5f, 9, "none picked: the 9th rinse of 18 reaches 0.5"},
        {1, 18, 0.5f, 18, "every point rinsed, one microbe alive: its death"},
        {1, 18, 0.5f, 8, "one rinse short of the share: not at the death, at the next rinse"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.when);
        // Clears what an earlier row picked, then sets the number of microbes and the share before
        // StartWater, so that this run begins with the row's values.
        Record().CurrentMicrobePoint.clear();
        WaterMicrobes()._currentMicrobe = row.microbes;
        Water()._persentComplite = row.share;
        int goals = 0;
        Water().OnComplete = [&] { ++goals; };
        StartWater();
        StepSeconds(1);
        ASSERT_EQ(Water().LiveMicrobes(), row.microbes);
        std::vector<EFoamPointComponent*> points = Points();
        for (int i = 0; i < row.rinses; ++i) {
            // Holds before each rinse in every row: in the first the ninth rinse is the last one
            // made, and in the others a microbe is still alive.
            EXPECT_EQ(goals, 0) << "before rinse " << i + 1;
            Touch(*points[i], WaterSpray());
        }
        EXPECT_EQ(Water().RinsedPoints(), row.rinses);
        // The jet has crossed the dirt under the rinsed foam too; dirt reports no rinse.
        for (EFoamPointComponent* dirt : Resolve(StagePoints().WindShieldDirtPoints)) Touch(*dirt, WaterSpray());
        EXPECT_EQ(Water().RinsedPoints(), row.rinses);
        // Before any death only the first row can have its goal: it has no microbes and reaches 9
        // / 18 = 0.5.
        EXPECT_EQ(goals, row.microbes == 0 && row.rinses * 1.0f / row.points >= row.share ? 1 : 0);
        // Replacements may come out next to unrinsed foam; each is killed in turn.
        for (int round = 0; round < 40 && Water().LiveMicrobes() > 0; ++round) {
            for (const auto& ref : Record().MicrobePoint) {
                // Skips microbes that are not out or are already dying, so each one is killed
                // once.
                if (ref->GetGameObject().ActiveSelf() && !ref->IsDeath()) ref->SetDeath(0);
            }
            // Gives a death time to finish and a replacement time to appear before the next round.
            // The limit of 40 rounds makes a stage that keeps bringing microbes out fail at the
            // check below instead of looping forever.
            StepSeconds(1.5);
        }
        EXPECT_EQ(Water().LiveMicrobes(), 0);
        // False only for the row with 8 rinses; there the death alone must not complete the stage.
        bool reached = static_cast<float>(row.rinses) / static_cast<float>(row.points) >= row.share;
        EXPECT_EQ(goals, reached ? 1 : 0);
        if (!reached) {
            // Touches the first point not yet rinsed, index 8, which brings the share to 9 / 18.
            Touch(*points[row.rinses], WaterSpray());
            EXPECT_EQ(goals, 1) << "the next rinse reaches the share";
        }
        // Leaves the stages reset and the microbes hidden, so the next row starts from the same
        // state.
        ResetStages();
        for (const auto& ref : Record().MicrobePoint) ref->GetGameObject().SetActive(false);
    }
}

// A water stage with no foam stage before it lays the windshield dirt and foam of scale 1 to 1.35 on every point.
TEST_F(WindShieldStages, AStandaloneWaterStageLaysDirtAndFoam) {
    StartWater();
    Step();
    ExpectScales(Points(), WaterWindPistolItemComponent::kStandaloneScale);
    for (EFoamPointComponent* point : Points()) EXPECT_EQ(point->FoamType, FoamType::Bubble);
    int dirt = 0;
    for (EFoamPointComponent* point : Resolve(StagePoints().WindShieldDirtPoints))
        dirt += point->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    EXPECT_GT(dirt, 0);
}

float WiperAngle(EWiperAnimationComponent& wipers) {
    // Turns 0 to 360 degrees into -180 to 180, so 350 reads as -10. Without this, a wiper resting
    // at 359.5 would look as if it had moved far, when it is only half a degree off.
    float z = wipers._wiperLeft->GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The wiper finale sweeps for 2.1 s with its loop sound, which stops only after the step's callback has run;
// switched off, the finale calls back at once with no sound and no sweep.
TEST_F(WindShieldStages, TheWiperFinaleCallsBackBeforeItsLoopStops) {
    auto& finale = *Water()._subProvider->GetSubModuleComponent<SubWiperFinalComponent>();
    auto& wipers = *Car().GetEntityComponent<EWiperAnimationComponent>();
    // Minus one stands for a callback that has not come, which would fail the timing check below.
    double done = -1;
    bool loopAtCallback = false;
    double start = Now();
    finale.SetWiperAnimation([&] {
        done = Now();
        // The loop is sampled inside the callback, because by the time the test looks again it has
        // already stopped.
        loopAtCallback = LoopPlays();
    });
    StepSeconds(1);
    EXPECT_GT(std::abs(WiperAngle(wipers)), 1);
    EXPECT_TRUE(LoopPlays());
    // Brings the total to 2.2 s, just past the end of the sweep.
    StepSeconds(1.2);
    EXPECT_NEAR(done - start, 2.1, 0.03);
    EXPECT_TRUE(loopAtCallback);
    EXPECT_FALSE(LoopPlays());
    EXPECT_EQ(WiperAngle(wipers), 0);

    finale.IsUsed = false;
    size_t loops = Started(AudioSourceType::Loop).size();
    int calls = 0;
    finale.SetWiperAnimation([&] { ++calls; });
    // Checked before any frame is stepped, so the callback must have run inside SetWiperAnimation.
    EXPECT_EQ(calls, 1);
    // Leaves time for a delayed sound or sweep to show before both are ruled out.
    StepSeconds(0.5);
    EXPECT_EQ(Started(AudioSourceType::Loop).size(), loops);
    EXPECT_EQ(WiperAngle(wipers), 0);
}

}  // namespace
}  // namespace stations_test
