#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorScene.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/tools/SubTutorBgFadeComponent.h"
#include "game/stations/tools/SubTutorBrushRotateComponent.h"
#include "game/stations/tools/SubTutorWaterLineComponent.h"
#include "game/stations/tools/SubTutorWaterPistolRotateComponent.h"
#include "game/stations/tools/ToolBuilding.h"

using namespace engine;
using namespace game;
using stations_test::TutorScene;

namespace {

using TutorKit::TutorHintAnimationInfo;

class TutorKitParts : public TutorScene {
protected:
    TutorKitParts() { kit->Mover.SetIndex(0); }

    TutorHintAnimationInfo& Record(int index) { return kit->Mover._animation[index]; }
    Transform& Ghost(int index) { return *Record(index).ItemTrans[0].Get(); }
    Vec3 StartOf(int index) { return Record(index).StartTransform->Position(); }
    static float Far(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
    // A new object under the tutor with a part of type T, in use, in the tutor's provider.
    template <class T>
    T& NewPart(const char* name, bool used = true) {
        GameObject& object = ToolBuilding::Object(Engine(), name, Tutor().GetTransform());
        return ToolBuilding::Part<T>(object, *Tutor()._subProvider.Get(), used);
    }
};

// One demonstration with a 0.5 s delay: the start callback, the hand still at the start, the pass, the end
// callback, the pause with the hand at the end, then the next pass at once from the start.
TEST_F(TutorKitParts, TheMoverRepeatsItsDemonstrationOnTime) {
    std::vector<double> begins, ends;
    double t0 = Now();
    Vec3 start = StartOf(0);
    kit->Mover.SetTutorMove(
        0.5f, [&] { begins.push_back(Now() - t0); }, [&] { ends.push_back(Now() - t0); }, std::nullopt, nullptr);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_LT(Far(Hand().Position(), start), 1e-4f);
    EXPECT_LT(Far(Ghost(0).Position(), start), 1e-4f) << "without items every ghost starts on the start";
    struct Sample {
        double at;
        size_t begins, ends;
        enum { AtStart, Between, AtEnd } hand;
    };
    const Sample samples[] = {{0.46, 1, 0, Sample::AtStart}, {1.25, 1, 0, Sample::Between}, {2.1, 1, 1, Sample::AtEnd},
                              {3.46, 1, 1, Sample::AtEnd},   {3.6, 2, 1, Sample::Between},  {5.1, 2, 2, Sample::AtEnd}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - (Now() - t0));
        EXPECT_EQ(begins.size(), s.begins);
        EXPECT_EQ(ends.size(), s.ends);
        float fromStart = Far(Hand().Position(), start), fromEnd = Far(Hand().Position(), kCar);
        EXPECT_EQ(fromStart < 1e-4f, s.hand == Sample::AtStart) << fromStart;
        EXPECT_EQ(fromEnd < 1e-4f, s.hand == Sample::AtEnd) << fromEnd;
        EXPECT_LT(Far(Ghost(0).Position(), Hand().Position()), 1e-4f);
    }
    // Each timed part ends one frame after its time is reached.
    constexpr double kFrame = 0.02;
    EXPECT_NEAR(ends[0], 0.5 + 1.5 + kFrame, 1e-3);
    EXPECT_NEAR(begins[1], ends[0] + 1.5 + kFrame, 1e-3);
    EXPECT_NEAR(ends[1], begins[1] + 1.5 + kFrame, 1e-3);
    kit->Mover.EndTutorMove();
    StepSeconds(2);
    EXPECT_EQ(ends.size(), 2u) << "stopped";
    EXPECT_LT(Far(Ghost(0).Position(), kCar), 1e-4f) << "a run without items puts nothing back";
}

// The single-item demonstration starts on the item and hands the eased parameter to its callback: the first value
// is one frame over the duration, the last may pass 1, and the curve is read at exactly those values. Only the
// named ghost goes along; a stop puts nothing back.
TEST_F(TutorKitParts, TheRandomMoveStartsOnItsItemAndReportsTheEasedParameter) {
    Record(1).Duration = 0.05f;
    Record(1).AnimCurve = AnimationCurve{{0, 0, 1, 1}, {2, 2, 1, 1}};
    Transform& ghost = Ghost(1);
    Transform& other = ToolBuilding::Object(Engine(), "Other", Tutor().GetTransform(), {7, 7, 0}).GetTransform();
    Record(1).ItemTrans.emplace_back(&other);
    Transform& item = *Pick().Targets[2].Get();
    std::vector<float> eased;
    kit->Mover.SetIndex(1);
    kit->Mover.SetTutorRandomMove(0, &item, 0, nullptr, nullptr, [&](float e) { eased.push_back(e); });
    EXPECT_LT(Far(StartOf(1), item.Position()), 1e-4f);
    EXPECT_LT(Far(ghost.Position(), item.Position()), 1e-4f);
    Step(4);
    ASSERT_EQ(eased.size(), 3u);
    EXPECT_FLOAT_EQ(eased[0], 0.02f / 0.05f);
    EXPECT_FLOAT_EQ(eased[2], 3 * 0.02f / 0.05f);
    EXPECT_LT(Far(ghost.Position(), kChest), 1e-4f);
    EXPECT_LT(Far(other.Position(), {7, 7, 0}), 1e-4f);
    kit->Mover.EndTutorMove();
    EXPECT_LT(Far(ghost.Position(), kChest), 1e-4f);
}

// The start and end points move to a transform or to a point, the point's own y kept unless asked; the path
// follows them. A mover that is off moves nothing.
TEST_F(TutorKitParts, StartAndEndPointsMoveAndThePathFollows) {
    Transform& at = ToolBuilding::Object(Engine(), "At", Tutor().GetTransform(), {1, 5, 0}).GetTransform();
    struct Row {
        const char* name;
        std::function<void(SubTutorMoveComponent&)> call;
        bool end;
        Vec3 expected;
    };
    const Row rows[] = {
        {"start to a transform", [&](SubTutorMoveComponent& m) { m.SetStart(at); }, false, {1, 5, 0}},
        {"start to a point, y kept",
         [](SubTutorMoveComponent& m) {
             m.SetStart({2, 9, 0}, false);
         },
         false,
         {2, 5, 0}},
        {"start to three floats", [](SubTutorMoveComponent& m) { m.SetStart(-1, 4, 0, true); }, false, {-1, 4, 0}},
        {"end to a transform", [&](SubTutorMoveComponent& m) { m.SetEndPosition(at); }, true, {1, 5, 0}},
        {"end to three floats, y kept",
         [](SubTutorMoveComponent& m) { m.SetEndPosition(6, -8, 0, false); },
         true,
         {6, 5, 0}},
        {"end to a point",
         [](SubTutorMoveComponent& m) {
             m.SetEndPosition({5, 1, 0}, true);
         },
         true,
         {5, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.call(kit->Mover);
        Transform& point = row.end ? *Record(0).EndTransform.Get() : *Record(0).StartTransform.Get();
        EXPECT_LT(Far(point.Position(), row.expected), 1e-4f);
        EXPECT_LT(Far(Record(0).PathSpline->Sample(row.end ? 1.0f : 0.0f), row.expected), 1e-4f);
    }
    kit->Mover.IsUsed = false;
    kit->Mover.SetStart({0, 0, 0}, true);
    kit->Mover.SetTutorMove(0, nullptr, nullptr, std::nullopt, nullptr);
    EXPECT_LT(Far(StartOf(0), {-1, 4, 0}), 1e-4f);
    EXPECT_FALSE(kit->Mover.Running());
}

// The hand fades in over 0.3 s with a click and out into its idle; hiding it during the fade in does not stop the
// fade, which still calls back. A hand that is off calls back at once and shows nothing.
TEST_F(TutorKitParts, TheHandFadesInAndOut) {
    SubTutorHintComponent& hint = kit->Hint;
    auto* data = dynamic_cast<AbstractSpineDataProvider*>(hint._hintAnima->Provider.Get());
    int faded = 0;
    hint.SetHintFade([&] { ++faded; });
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(data->AnimationReferenceName, "Click_1");
    EXPECT_FALSE(data->IsLoop);
    Step(5);
    EXPECT_GT(hint.Alpha(), 0.3f);
    EXPECT_LT(hint.Alpha(), 1);
    hint.EndHintFade();
    EXPECT_FALSE(HandShown());
    StepSeconds(0.25);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(hint.Alpha(), 1);

    hint.SetHintFade({});
    StepSeconds(0.4);
    hint.SetHintFadeMin();
    EXPECT_EQ(data->AnimationReferenceName, "Idle");
    EXPECT_TRUE(data->IsLoop);
    StepSeconds(0.2);
    EXPECT_TRUE(HandShown());
    StepSeconds(0.15);
    EXPECT_FALSE(HandShown());
    EXPECT_FLOAT_EQ(hint.Alpha(), 0);

    hint.IsUsed = false;
    hint.SetHintFade([&] { ++faded; });
    EXPECT_EQ(faded, 2);
    EXPECT_FALSE(HandShown());
    hint.SetHintFadeMin();
    EXPECT_EQ(data->AnimationReferenceName, "Idle");
}

// The particles of the index selected last are the ones stopped; a part that is off still selects.
TEST_F(TutorKitParts, HintParticlesStopTheEffectSelectedLast) {
    SubTutorEffectComponent& effect = kit->Effect;
    ParticleSystem& first = *effect._effects[0].Get();
    ParticleSystem& second = *effect._effects[1].Get();
    effect.SetEffect(0);
    EXPECT_TRUE(first.IsPlaying());
    effect.IsUsed = false;
    effect.SetEffect(1);
    EXPECT_FALSE(second.IsPlaying());
    effect.IsUsed = true;
    effect.EndEffect();
    EXPECT_TRUE(first.IsPlaying());
    effect.SetEffect(0);
    effect.EndEffect();
    EXPECT_FALSE(first.IsPlaying());
}

// The shade fades to its alpha in its time and calls back, fades out in 0.1 s, and a new fade replaces the
// running one. A shade that is off calls back at once.
TEST_F(TutorKitParts, TheShadeFadesInAndOut) {
    auto& shade = NewPart<SubTutorBgFadeComponent>("Shade");
    SpriteRenderer& bg = ToolBuilding::Picture(Engine(), shade.GetGameObject(), "particle_dot", -1);
    shade._bg = &bg;
    shade._bgFade = 0.6f;
    shade._bgTime = 0.4f;
    bg.SetColor(bg.GetColor().WithAlpha(1));
    shade.SetEnabled(false);
    shade.SetEnabled(true);
    EXPECT_FLOAT_EQ(bg.GetColor().a, 0) << "enabling clears the shade";
    int done = 0;
    shade.SetBGFade([&] { ++done; });
    StepSeconds(0.3);
    EXPECT_EQ(done, 0);
    StepSeconds(0.12);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bg.GetColor().a, 0.6f);
    shade.EndBGFade();
    Step(2);
    shade.SetBGFade({});
    StepSeconds(0.1);
    EXPECT_GT(bg.GetColor().a, 0.1f) << "the fade out was replaced";
    shade.EndBGFade();
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(bg.GetColor().a, 0);
    shade.IsUsed = false;
    shade.SetBGFade([&] { ++done; });
    EXPECT_EQ(done, 2);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bg.GetColor().a, 0);
}

// The ghost brush shows the next frame at every tick, wrapping, its mask alike; a stop keeps the frame shown and
// the next spin goes on from it.
TEST_F(TutorKitParts, TheGhostBrushSpinsThroughItsFrames) {
    auto& brush = NewPart<SubTutorBrushRotateComponent>("GhostBrush");
    SpriteRenderer& head = ToolBuilding::Picture(Engine(), brush.GetGameObject(), "particle_dot", -5);
    auto& mask = brush.GetGameObject().AddComponent<SpriteMask>();
    SpriteCatalog& catalog = SpriteCatalog::Of(Engine());
    brush._brushSprites = {catalog.Get("engine_test_red"), catalog.Get("engine_test_green"),
                           catalog.Get("engine_test_blue")};
    brush._brushRender = &head;
    brush._brushMask = &mask;
    brush._brushMaxSpeed = 0.1f;
    brush.SetBrushRotate();
    StepSeconds(0.11);
    EXPECT_EQ(brush.Frame(), 1) << "the first tick shows frame 1";
    EXPECT_EQ(head.Sprite(), brush._brushSprites[1]);
    EXPECT_EQ(mask.Sprite(), brush._brushSprites[1]);
    StepSeconds(0.2);
    EXPECT_EQ(brush.Frame(), 0);
    brush.BrushStop();
    StepSeconds(0.3);
    EXPECT_EQ(brush.Frame(), 0);
    brush.SetBrushRotate();
    StepSeconds(0.11);
    EXPECT_EQ(brush.Frame(), 1);
}

// The ghost jet opens at its first point, runs straight along its line's y axis to the point's distance with its
// points evenly spaced on both lines, and closes into nothing in 0.1 s; a closed jet closes without the splash's
// end. A jet of length 0 lies on its origin, its points apart only in depth.
TEST_F(TutorKitParts, TheGhostJetStretchesToItsPointAndCloses) {
    auto& jet = NewPart<SubTutorWaterLineComponent>("GhostJet");
    Transform& nozzle = ToolBuilding::Object(Engine(), "Nozzle", jet.GetTransform(), {1, 1, 0}).GetTransform();
    auto& front = ToolBuilding::Object(Engine(), "Front", nozzle).AddComponent<LineRenderer>();
    auto& back = ToolBuilding::Object(Engine(), "Back", nozzle).AddComponent<LineRenderer>();
    for (LineRenderer* line : {&front, &back})
        line->SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    front.SetSortingOrder(23);
    SkeletonRig splash = BuildSkeletonRig(Engine(), "Splash", &jet.GetTransform(), "s", SkeletonSpace::World);
    splash.Object->SetActive(false);
    jet._lineRenderer = {&front, &back};
    jet._water = splash.Launcher;
    jet._waterTrans = &splash.Object->GetTransform();
    auto* data = dynamic_cast<AbstractSpineDataProvider*>(splash.Launcher->Provider.Get());

    jet.WaterOff();
    EXPECT_EQ(data->AnimationReferenceName, "") << "a closed jet plays no end";
    jet.SetWaterLine({4, 5, 3});
    EXPECT_TRUE(jet.WaterOpen());
    EXPECT_TRUE(splash.Object->ActiveSelf());
    EXPECT_EQ(data->AnimationReferenceName, "Idle");
    EXPECT_EQ(back.SortingOrder(), 22);
    EXPECT_LT(Vec3::Distance(splash.Object->GetTransform().Position(), {4, 5, 0}), 1e-4f);
    EXPECT_FLOAT_EQ(jet.WaterDistance(), 5);
    for (LineRenderer* line : {&front, &back}) {
        for (int k = 0; k < 5; ++k) EXPECT_LT(Vec3::Distance(line->GetPosition(k), Vec3{0, 1.25f, 0.25f} * k), 1e-4f);
    }
    jet.WaterOff();
    EXPECT_FALSE(jet.WaterOpen());
    EXPECT_EQ(data->AnimationReferenceName, "End");
    StepSeconds(0.06);
    EXPECT_GT(jet.WaterDistance(), 0);
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(jet.WaterDistance(), 0);
    for (int k = 0; k < 5; ++k) EXPECT_LT(Vec3::Distance(front.GetPosition(k), {0, 0, 0.25f * k}), 1e-4f);
    jet.SetWaterLine({4, 5, 0});
    jet.EndWaterLine();
    EXPECT_FLOAT_EQ(jet.WaterDistance(), 0);
    EXPECT_TRUE(jet.WaterOpen()) << "collapsed, still open";
}

// The ghost pistol's up axis turns toward the point; the turn back to zero is a zero-length tween, done at the
// next advance.
TEST_F(TutorKitParts, TheGhostPistolAimsAndTurnsBack) {
    auto& aim = NewPart<SubTutorWaterPistolRotateComponent>("GhostPistol");
    Transform& pistol = ToolBuilding::Object(Engine(), "Pistol", aim.GetTransform(), {1, 1, 0}).GetTransform();
    aim._waterPistolTrans = &pistol;
    aim.SearchAngle({3, 1, 0});
    EXPECT_FLOAT_EQ(aim.Angle(), -90);
    EXPECT_LT(Vec3::Distance(pistol.Up(), {1, 0, 0}), 1e-4f);
    aim.SearchAngle({0, 2, 0});
    EXPECT_FLOAT_EQ(aim.Angle(), 45);
    aim.EndRotatePistol();
    EXPECT_GT(Vec3::Distance(pistol.Up(), {0, 1, 0}), 0.1f) << "at the next advance";
    Step();
    EXPECT_LT(Vec3::Distance(pistol.Up(), {0, 1, 0}), 1e-4f);
    aim.IsUsed = false;
    aim.SearchAngle({3, 1, 0});
    EXPECT_LT(Vec3::Distance(pistol.Up(), {0, 1, 0}), 1e-4f);
}

}  // namespace
