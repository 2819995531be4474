#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WashScene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/CarMicrobesBuilder.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace stations_test {
namespace {

// The animation a skeleton of the microbe plays now.
std::string Playing(const LauncherSkeletonAnimation& launcher) {
    auto* skeleton = launcher.GetGameObject().GetComponent<SkeletonAnimation>();
    TrackEntry entry = skeleton->AnimationState().GetCurrent(0);
    return entry ? entry.Animation().Name() : "-";
}

// One microbe as the car templates build it, alone in an empty scene, and a spray of each kind.
class MicrobeAlone : public testing_support::HeadlessEngine {
protected:
    MicrobeAlone() : microbe(BuildMicrobe(Engine(), Create("Car").GetTransform())) {
        microbe.Points = {Vec3{2, 0, 0}, Vec3{2, 0, 0}};
        microbe.onDamage = [this] { ++damages; };
        microbe.onKill = [this] { ++kills; };
        microbe.onPenaStart = [this] { ++stops; };
        microbe.onComplete = [this] { ++reports; };
    }
    void Start() {
        microbe.PointNew({});
        microbe.Init(false);
    }
    // Far from the microbe: the test alone says when it touches.
    const Collider2D& Spray(PistolType kind) {
        GameObject& object = Create(EnumName(kind));
        object.GetTransform().SetPosition({100, 100, 0});
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetIsTrigger(true);
        object.AddComponent<BubblePistolCollider>().Type = kind;
        return collider;
    }
    void Enter(const Collider2D& spray) { microbe.OnTriggerEnter2D(const_cast<Collider2D*>(&spray)); }
    void Leave(const Collider2D& spray) { microbe.OnTriggerExit2D(const_cast<Collider2D*>(&spray)); }
    std::string Body() const { return Playing(*microbe.LaucherAnimation.Get()); }
    bool MaskShown() const { return microbe.LauncherAnimationMask->GetGameObject().ActiveSelf(); }

    EMicrobeComponent& microbe;
    int damages = 0, kills = 0, stops = 0, reports = 0;
};

// In the jet a microbe loses 0.1 every 0.1 s in single precision and dies at 0 or below: full health 1 takes 10
// ticks, 0.5 takes 6 and 3 takes 31. Every tick that leaves it alive frightens it and reports the damage.
TEST_F(MicrobeAlone, TheJetKillsOnTheTickThatTakesHealthToZero) {
    struct Row {
        float health;
        int ticks;
    };
    for (Row row : {Row{1, 10}, Row{0.5f, 6}, Row{3, 31}}) {
        SCOPED_TRACE("health " + std::to_string(row.health));
        damages = kills = 0;
        microbe.GetGameObject().SetActive(true);
        microbe._microbeHealth = row.health;
        Start();
        const Collider2D& jet = Spray(PistolType::WaterPistol);
        Enter(jet);
        double entered = Engine().GameTime();
        ASSERT_TRUE(StepUntil([&] { return kills > 0; }, 4));
        EXPECT_NEAR(Engine().GameTime() - entered, row.ticks * 0.1, 0.021);
        EXPECT_EQ(damages, row.ticks - 1);
        EXPECT_EQ(Body(), "Die");
        Leave(jet);
        StepSeconds(1.6);
    }
}

TEST_F(MicrobeAlone, EachTickThatLeavesItAliveFrightensIt) {
    Start();
    Enter(Spray(PistolType::WaterPistol));
    StepSeconds(0.11);
    EXPECT_EQ(damages, 1) << "the first tick counts";
    EXPECT_EQ(Body(), "Fear_" + EnumName(microbe.SkinType));
    EXPECT_NEAR(microbe.Death(), 0.9f, 1e-6);
}

// Leaving the jet stops the routine the entry started; the health stays where it got to.
TEST_F(MicrobeAlone, LeavingTheJetStopsTheDamage) {
    Start();
    const Collider2D& jet = Spray(PistolType::WaterPistol);
    Enter(jet);
    StepSeconds(0.35);
    Leave(jet);
    float health = microbe.Death();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(microbe.Death(), health);
    EXPECT_EQ(kills, 0);
}

// The death: onKill at once, over the foam, no mask; the death report when it has grown to 1.5 in 0.5 s; the
// object off 1 s later. A second fall to zero does nothing.
TEST_F(MicrobeAlone, ADeathReportsWhenItHasGrownOut) {
    Start();
    StepSeconds(0.6);
    microbe.SetDeath(0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(microbe.IsDeath());
    EXPECT_EQ(microbe._renderer->SortingOrder(), microbe._renderMax);
    EXPECT_FALSE(MaskShown());
    StepSeconds(0.48);
    EXPECT_EQ(reports, 0);
    StepSeconds(0.04);
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(microbe.GetTransform().LocalScale().x, 1.5f, 1e-4);
    microbe.SetDeath(-1);
    EXPECT_EQ(kills, 1);
    StepSeconds(0.96);
    EXPECT_TRUE(microbe.GetGameObject().ActiveSelf());
    StepSeconds(0.04);
    EXPECT_FALSE(microbe.GetGameObject().ActiveSelf());
    EXPECT_EQ(reports, 1);
}

// A dying microbe that grows into foam (or is sprayed with it) still fades, grows out and reports its death.
TEST_F(MicrobeAlone, FoamReachedWhileDyingDoesNotHoldTheDeath) {
    Start();
    StepSeconds(0.6);
    GameObject& foamed = Create("Point");
    foamed.GetTransform().SetPosition({100, 100, 0});
    foamed.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    foamed.AddComponent<EFoamPointComponent>().FoamType = FoamType::Bubble;
    microbe.SetDeath(0);
    StepSeconds(0.2);
    Enter(*foamed.GetComponent<Collider2D>());
    Enter(Spray(PistolType::FoamPistol));
    StepSeconds(0.32);
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(microbe.GetTransform().LocalScale().x, 1.5f, 1e-4);
    StepSeconds(1);
    EXPECT_FALSE(microbe.GetGameObject().ActiveSelf());
}

// Contacts: foam spray and foam points with the foam look stop it (once: a stopped microbe stays quiet), the
// brush wakes it with its idle and no mask, the jet wakes it too.
TEST_F(MicrobeAlone, SprayAndFoamStopOrWakeIt) {
    Start();
    StepSeconds(0.7);
    ASSERT_TRUE(microbe.Move());
    Enter(Spray(PistolType::FoamPistol));
    EXPECT_FALSE(microbe.Move());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Body(), "Pena_Start");
    Enter(Spray(PistolType::FoamPistol));
    EXPECT_EQ(stops, 1) << "stopping a stopped microbe fires nothing";
    float x = microbe.GetTransform().Position().x;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(microbe.GetTransform().Position().x, x) << "the patrol is paused";

    const Collider2D& brush = Spray(PistolType::WaterBrush);
    Enter(brush);
    EXPECT_TRUE(microbe.Move());
    EXPECT_EQ(Body(), "Idle");
    EXPECT_FALSE(MaskShown());
    StepSeconds(0.2);
    EXPECT_GT(microbe.GetTransform().Position().x, x) << "walking to its row neighbour again";

    GameObject& foamed = Create("Point");
    foamed.GetTransform().SetPosition({100, 100, 0});
    foamed.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    auto& point = foamed.AddComponent<EFoamPointComponent>();
    point.FoamType = FoamType::Brush;
    Enter(*foamed.GetComponent<Collider2D>());
    EXPECT_TRUE(microbe.Move()) << "a stain does not stop it";
    point.FoamType = FoamType::Bubble;
    Enter(*foamed.GetComponent<Collider2D>());
    EXPECT_FALSE(microbe.Move());
}

// The slots of every car: dormant microbes under their view, named in order, each patrolling to the first and the
// last other slot of its row, with colours baked into the template (the same on every build, and building takes
// nothing from the gameplay random numbers).
class MicrobeSlots : public testing_support::HeadlessEngine {
protected:
    MicrobeSlots() { RegisterCarTemplates(); }
    EMicrobeCreatePointComponent& Build(const char* car) {
        GameObject& holder = Create("Holder");
        holder.SetActive(false);
        return *Engine().Instantiate(car, &holder.GetTransform())->GetComponent<EMicrobeCreatePointComponent>();
    }
};

TEST_F(MicrobeSlots, EachSlotPatrolsItsRow) {
    for (const char* car : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
        SCOPED_TRACE(car);
        EMicrobeCreatePointComponent& slots = Build(car);
        ASSERT_EQ(slots.MicrobeInfo.size(), 2u);
        for (MicrobeType type : {MicrobeType::Wash, MicrobeType::WindShield}) {
            const MicrobeInfo& info = *slots.Info(type);
            EXPECT_EQ(info.ModuleType, type);
            ASSERT_GE(info.MicrobePoint.size(), 4u);
            ASSERT_EQ(info.MicrobePoint.size(), info.Microbe_Positions.size());
            for (size_t i = 0; i < info.MicrobePoint.size(); ++i) {
                const EMicrobeComponent& slot = *info.MicrobePoint[i].Get();
                Vec3 at = info.Microbe_Positions[i];
                EXPECT_EQ(slot.GetGameObject().Name(), "Microbe_" + std::to_string(i));
                EXPECT_FALSE(slot.GetGameObject().ActiveSelf());
                EXPECT_EQ(slot.GetTransform().Parent(), &info.MicrobeParent->GetTransform());
                EXPECT_EQ(slot.GetTransform().Position(), at);
                std::vector<Vec3> row;
                for (size_t j = 0; j < info.Microbe_Positions.size(); ++j) {
                    if (j != i && info.Microbe_Positions[j].y == at.y) row.push_back(info.Microbe_Positions[j]);
                }
                Vec3 first = row.empty() ? at : row.front(), last = row.empty() ? at : row.back();
                EXPECT_EQ(slot.Points[0], first);
                EXPECT_EQ(slot.Points[1], last);
                std::string skin = "Body/" + EnumName(slot.SkinType);
                EXPECT_EQ(slot.LaucherAnimation->GetGameObject().GetComponent<SkeletonAnimation>()->InitialSkinName,
                          skin);
                EXPECT_EQ(
                    slot.LauncherAnimationMask->GetGameObject().GetComponent<SkeletonAnimation>()->InitialSkinName,
                    skin);
            }
        }
    }
}

TEST_F(MicrobeSlots, TheColoursAreBakedIntoTheTemplate) {
    services.ScriptRandom();
    auto skins = [](const EMicrobeCreatePointComponent& slots) {
        std::vector<std::string> names;
        for (const auto& ref : slots.Info(MicrobeType::Wash)->MicrobePoint) names.push_back(EnumName(ref->SkinType));
        return names;
    };
    std::vector<std::string> first = skins(Build("Car_Truck"));
    EXPECT_EQ(skins(Build("Car_Truck")), first);
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
}

// A run's pick: min(value, slots) distinct slots; 0 empties the list.
TEST_F(MicrobeSlots, TheRunPicksDistinctSlots) {
    EMicrobeCreatePointComponent& slots = Build("Car_Truck");
    const MicrobeInfo& info = *slots.Info(MicrobeType::Wash);
    for (int value : {3, 100, 0}) {
        SCOPED_TRACE(value);
        slots.GetMicrobeList(value, MicrobeType::Wash);
        size_t expected = std::min<size_t>(value, info.MicrobePoint.size());
        ASSERT_EQ(info.CurrentMicrobePoint.size(), expected);
        std::set<EMicrobeComponent*> distinct;
        for (const auto& ref : info.CurrentMicrobePoint) distinct.insert(ref.Get());
        EXPECT_EQ(distinct.size(), expected);
    }
}

// Replacements come from free slots next to unrinsed foam only, and stay out of the picked list; the
// windshield's start under foam, grown to 1.2.
class MicrobeReplacements : public WashScene {
protected:
    template <class Part>
    Part& AddPart() {
        GameObject& object = Create(engine::TypeName(typeid(Part)), &Bench().GetTransform());
        auto& provider = object.AddComponent<SubModuleProvider>();
        auto& part = object.AddComponent<Part>();
        part.IsUsed = true;
        part._subProvider = &provider;
        provider.Components.emplace_back(&part);
        provider.Initialize(&Bench());
        return part;
    }
    void ShowPoints(const ECreatStagePointComponent::PointList& points) {
        for (const auto& ref : points) {
            ref->SetVisuals(1.2f, nullptr, false);
            ref->GetGameObject().SetActive(true);
        }
    }
};

TEST_F(MicrobeReplacements, AReplacementComesOnlyNextToUnrinsedFoam) {
    auto& wash = AddPart<SubWashMicrobeLogicComponent>();
    wash.SpawnMicrobe();
    ASSERT_EQ(Picked().size(), 3u);
    EXPECT_FALSE(wash.MicrobeSpawnAfterDeath({})) << "no foam point out";
    auto& points = *Car().GetEntityComponent<ECreatStagePointComponent>();
    ShowPoints(points.FoamPoints);
    int reports = 0;
    ASSERT_TRUE(wash.MicrobeSpawnAfterDeath([&] { ++reports; }));
    EMicrobeComponent* replacement = nullptr;
    std::vector<EMicrobeComponent*> picked3 = Picked();
    for (const auto& ref : WashRecord().MicrobePoint) {
        bool picked = std::find(picked3.begin(), picked3.end(), ref.Get()) != picked3.end();
        if (ref->GetGameObject().ActiveSelf() && !picked) replacement = ref.Get();
    }
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(Picked().size(), 3u) << "the picked list does not take it in";
    EXPECT_EQ(Playing(*replacement->LaucherAnimation.Get()), "Start");
    StepSeconds(0.6);
    EXPECT_NEAR(replacement->GetTransform().LocalScale().x, 1, 1e-4);
    replacement->SetDeath(0);
    StepSeconds(0.6);
    EXPECT_EQ(reports, 1) << "the given handler reports its death";

    for (const auto& ref : points.FoamPoints) Touch(*ref.Get(), WaterSpray());
    EXPECT_FALSE(wash.MicrobeSpawnAfterDeath({})) << "every point rinsed";

    auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
    groups.EnableModelElement(groups.WindShieldModelElement);
    ShowPoints(points.WindShieldPoints);
    auto& wind = AddPart<SubWindMicrobeLogicComponent>();
    ASSERT_TRUE(wind.MicrobeSpawnAfterDeath({}));
    EMicrobeComponent* first = nullptr;
    for (const auto& ref :
         Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::WindShield)->MicrobePoint) {
        if (!first && ref->GetGameObject().ActiveSelf()) first = ref.Get();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Playing(*first->LaucherAnimation.Get()), "Start_Pena");
    StepSeconds(0.6);
    EXPECT_NEAR(first->GetTransform().LocalScale().x, 1.2f, 1e-4);
}

// A part that is off brings out nothing and never replaces; its Clear after a run frees every slot again.
TEST_F(MicrobeReplacements, APartThatIsOffDoesNothingAndClearFreesTheSlots) {
    auto& wash = AddPart<SubWashMicrobeLogicComponent>();
    wash.IsUsed = false;
    wash.SpawnMicrobe();
    EXPECT_TRUE(Picked().empty());
    ShowPoints(Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints);
    EXPECT_FALSE(wash.MicrobeSpawnAfterDeath({}));
    wash.IsUsed = true;
    wash.SpawnMicrobe();
    for (EMicrobeComponent* microbe : Picked()) EXPECT_TRUE(microbe->NewLife());
    wash.Clear();
    for (const auto& ref : WashRecord().MicrobePoint) EXPECT_FALSE(ref->NewLife());
}

}  // namespace
}  // namespace stations_test
