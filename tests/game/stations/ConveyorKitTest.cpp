#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PartsBench.h"
#include "engine/Render/Sprite.h"
#include "game/stations/mechanical/kit/ConveyorKitBuilder.h"
#include "game/stations/mechanical/kit/ScrapChestBuilder.h"
#include "game/stations/mechanical/kit/SubChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"
#include "game/stations/mechanical/kit/SubConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubEngineConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubOilConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubRandomBottlePositionComponent.h"
#include "game/stations/mechanical/kit/SubResizeGearComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubWheelMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubWheelResizeComponent.h"

using namespace engine;
using namespace game;

namespace {

constexpr Vec3 kStart{-20, -3, 0};
constexpr Vec3 kWork{0, -3, 0};

// The kit's parts, each bench on a conveyor (or chest) of its own built by the kit's builders, with a provider
// initialised with the bench module.
class ConveyorKit : public testing_support::PartsBench {
protected:
    struct Bench {
        GameObject& host;
        SubModuleProvider& parts;
        ConveyorObjects objects;
    };
    Bench NewBench() {
        GameObject& host = Create("Step");
        auto& parts = host.AddComponent<SubModuleProvider>();
        ConveyorLayout layout{.Start = kStart, .Work = kWork, .BeltTime = 1, .RowTime = 1};
        return {host, parts, BuildConveyorObjects(Engine(), host.GetTransform(), layout)};
    }
    static ConveyorLayout Layout() { return {.Start = kStart, .Work = kWork, .BeltTime = 1, .RowTime = 1}; }
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
    static Vec3 At(const ConveyorObjects& objects) { return objects.Conveyor.GetTransform().Position(); }
    static bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-4f; }

    int calls = 0;
};

// A conveyor that is on slides from its start point (0.5 s, or 0 s when fast) and calls back from the sequence's
// end, never inside the call; one that is off is put at the working point and calls back before SetMove returns.
// The engine's conveyors behave as the wheel's without `fast`.
TEST_F(ConveyorKit, SetMoveSlidesInWhenOnAndIsPlacedAtOnceWhenOff) {
    struct Row {
        const char* what;
        bool used;
        bool fast;
        bool engineConveyor;
        int framesToCallback;  // -1: the callback came inside the call
    };
    const Row rows[] = {{"on", true, false, false, 25},        {"on, fast", true, true, false, 1},
                        {"off", false, false, false, -1},      {"off, fast", false, true, false, -1},
                        {"engine, on", true, false, true, 25}, {"engine, off", false, false, true, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Bench bench = NewBench();
        calls = 0;
        if (row.engineConveyor) {
            auto& slide =
                AddConveyorSlide<SubOilConveyorMoveComponent>(bench.host, bench.parts, bench.objects, row.used);
            bench.parts.Initialize(module);
            slide.SetMove(Count());
        } else {
            auto& slide =
                AddConveyorSlide<SubWheelConveyorMoveComponent>(bench.host, bench.parts, bench.objects, row.used);
            bench.parts.Initialize(module);
            slide.SetMove(Count(), row.fast);
        }
        EXPECT_TRUE(bench.objects.Conveyor.ActiveSelf());
        if (row.framesToCallback < 0) {
            EXPECT_EQ(calls, 1);
        } else {
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(Near(At(bench.objects), kStart));
            EXPECT_EQ(FramesUntil([&] { return calls == 1; }), row.framesToCallback);
        }
        EXPECT_TRUE(Near(At(bench.objects), kWork));
    }
}

// The wheel conveyor's EndMove: with `enable` it slides out and hides before calling back when on, and does
// nothing at all when off; without `enable` it hides where it stands 0.05 s later and calls back, on or off. The
// engine conveyors slide out when on and stay when off, never calling back.
TEST_F(ConveyorKit, EndMoveSlidesOutHidesInPlaceOrDoesNothing) {
    struct Row {
        const char* what;
        bool used;
        bool enable;
        bool engineConveyor;
        bool hidden;
        Vec3 at;
        int calls;
    };
    const Row rows[] = {
        {"enable, on", true, true, false, true, kStart, 1},
        {"enable, off", false, true, false, false, kWork, 0},
        {"not enable, on", true, false, false, true, kWork, 1},
        {"not enable, off", false, false, false, true, kWork, 1},
        {"engine, on", true, true, true, true, kStart, 0},
        {"engine, off", false, true, true, false, kWork, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Bench bench = NewBench();
        calls = 0;
        if (row.engineConveyor) {
            auto& slide = AddConveyorSlide<SubConveyorMoveComponent>(bench.host, bench.parts, bench.objects, row.used);
            bench.parts.Initialize(module);
            slide.SetMove({});
            StepSeconds(0.6);
            slide.EndMove();
        } else {
            auto& slide =
                AddConveyorSlide<SubWheelConveyorMoveComponent>(bench.host, bench.parts, bench.objects, row.used);
            bench.parts.Initialize(module);
            slide.SetMove({}, false);
            StepSeconds(0.6);
            slide.EndMove(row.enable, Count());
        }
        EXPECT_EQ(calls, 0);
        StepSeconds(0.04);
        EXPECT_TRUE(bench.objects.Conveyor.ActiveSelf()) << "nothing happens before 0.05 s";
        StepSeconds(0.6);
        EXPECT_EQ(!bench.objects.Conveyor.ActiveSelf(), row.hidden);
        EXPECT_TRUE(Near(At(bench.objects), row.at));
        EXPECT_EQ(calls, row.calls);
    }
}

// A cleared wheel conveyor drops a pending hide: it never calls back afterwards.
TEST_F(ConveyorKit, AClearedWheelConveyorNeverCallsBack) {
    Bench bench = NewBench();
    auto& slide = AddConveyorSlide<SubWheelConveyorMoveComponent>(bench.host, bench.parts, bench.objects, true);
    bench.parts.Initialize(module);
    slide.SetMove({}, true);
    Step(2);
    slide.EndMove(false, Count());
    slide.Clear();
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bench.objects.Conveyor.ActiveSelf());
    EXPECT_TRUE(Near(At(bench.objects), kStart));
}

// A belt that is on runs from its start over _speed and then calls back; one that is off only goes to its start.
TEST_F(ConveyorKit, TheBeltRunsOnceOrOnlyGoesToItsStart) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "on" : "off");
        Bench bench = NewBench();
        calls = 0;
        auto& belt =
            AddConveyorBelt<SubWheelConveyorAnimationComponent>(bench.host, bench.parts, bench.objects, Layout(), used);
        bench.parts.Initialize(module);
        bench.objects.Belt.SetLocalPosition({5, 0, 0});
        belt.SetAnimation(Count());
        EXPECT_EQ(bench.objects.Belt.LocalPosition(), Layout().BeltStart);
        StepSeconds(1.1);
        EXPECT_EQ(calls, used ? 1 : 0);
        EXPECT_EQ(bench.objects.Belt.LocalPosition(), used ? Layout().BeltEnd : Layout().BeltStart);
    }
}

// A second slide of the row kills the first: only the second callback runs, at the end of the new slide. Off, the
// row is put in place and calls back inside the call. Clear puts it back at its start, on or off.
TEST_F(ConveyorKit, ASecondRowSlideDropsTheFirstCallback) {
    Bench bench = NewBench();
    auto& row = AddRowSlide<SubMoveGridLineComponent>(bench.host, bench.parts, bench.objects, Layout(), true);
    bench.parts.Initialize(module);
    int first = 0;
    int second = 0;
    row.MoveGridLine([&first] { ++first; });
    StepSeconds(0.5);
    row.MoveGridLine([&second] { ++second; });
    EXPECT_EQ(FramesUntil([&] { return second == 1; }), 50);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(bench.objects.Row.LocalPosition(), Layout().RowIn);
    row.Clear();
    EXPECT_EQ(bench.objects.Row.LocalPosition(), Layout().RowStart);

    row.IsUsed = false;
    row.MoveGridLine([&first] { ++first; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(bench.objects.Row.LocalPosition(), Layout().RowIn);
    row.Clear();
    EXPECT_EQ(bench.objects.Row.LocalPosition(), Layout().RowStart);
}

// With maxima 200 x 200 the width is tested first: a sprite too wide is fitted by its width even when it stays too
// tall. The ratio multiplies the x and y scale of the object that carries the resize part, which keeps its z.
TEST_F(ConveyorKit, AResizeFitsTheWidthFirstThenTheHeight) {
    struct Row {
        float width, height;
        float ratio;  // 0: the scale is left as it was
    };
    const Row rows[] = {{300, 100, 2.0f / 3}, {100, 300, 2.0f / 3}, {300, 400, 2.0f / 3}, {150, 150, 0}};
    GameObject& host = Create("Resize");
    host.GetTransform().SetLocalScale({1.5f, 1.5f, 0.5f});
    auto& resize = AddResize<SubResizeGearComponent>(host, *provider, 200, 200, true);
    auto& off = AddResize<SubWheelResizeComponent>(host, *provider, 200, 200, false);
    Init();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.width)) + " x " + std::to_string(int(row.height)));
        Sprite::Settings settings;
        settings.pixelWidth = row.width;
        settings.pixelHeight = row.height;
        Sprite sprite(settings);
        GameObject& item = Create("Item");
        item.GetTransform().SetLocalScale({3, 3, 3});
        off.ReSizeItems(&sprite, item);
        EXPECT_EQ(item.GetTransform().LocalScale(), (Vec3{3, 3, 3})) << "a resize that is off";
        resize.ReSizeItems(&sprite, item);
        Vec3 expected = row.ratio == 0 ? Vec3{3, 3, 3} : Vec3{row.ratio * 1.5f, row.ratio * 1.5f, 0.5f};
        EXPECT_NEAR(Vec3::Distance(item.GetTransform().LocalScale(), expected), 0, 1e-5f);
    }
}

// After First is set, each object placed moves by the offset times the objects placed before it; Clear counts
// from 0 again; a layout that is off moves nothing.
TEST_F(ConveyorKit, TheRowLayoutSpacesObjectsByTheirCount) {
    GameObject& host = Create("Layout");
    auto& layout = AddRowLayout(host, *provider, {1.5f, 0, 0}, true);
    Init();
    layout.SetElementPosition(Create("Before"));
    layout.SetFirst(true);
    std::vector<float> xs;
    for (int k = 0; k < 3; ++k) {
        GameObject& obj = Create("Bolt");
        obj.GetTransform().SetPosition({1, 2, 0});
        layout.SetElementPosition(obj);
        xs.push_back(obj.GetTransform().Position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2.5f, 4}));
    layout.Clear();
    GameObject& again = Create("Again");
    layout.SetElementPosition(again);
    EXPECT_EQ(again.GetTransform().Position(), (Vec3{0, 0, 0}));
    layout.IsUsed = false;
    GameObject& still = Create("Still");
    layout.SetElementPosition(still);
    EXPECT_EQ(still.GetTransform().Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(layout.Count(), 1);
}

// Three bottles: off, they shift by 0, 1 and 2 offsets in list order; on, the same shifts in the order the random
// draws give (each draw picks among the bottles not yet drawn), every bottle exactly once.
TEST_F(ConveyorKit, TheBottleLayoutShiftsEveryBottleOnceInAShuffledOrderWhenOn) {
    struct Row {
        bool used;
        std::vector<int> draws;
        std::vector<float> xs;
    };
    const Row rows[] = {{false, {}, {0, 2, 4}}, {true, {2, 0, 0}, {2, 4, 0}}, {true, {1, 1, 0}, {4, 0, 2}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.used ? "on" : "off");
        Restart();
        provider = &Create("Parts").AddComponent<SubModuleProvider>();
        module = &Create("Module").AddComponent<testing_support::BenchModule>();
        GameObject& host = Create("Bottles");
        auto& layout = Part<SubRandomBottlePositionComponent>(host, row.used);
        layout._offset = {2, 0, 0};
        Init();
        for (int draw : row.draws) services.ScriptRandom().QueueInt(draw);
        std::vector<WeakRef<Transform>> bottles;
        for (int k = 0; k < 3; ++k) bottles.emplace_back(&Create("Bottle", &host.GetTransform()).GetTransform());
        layout.SetElementPosition(bottles);
        std::vector<float> xs;
        for (const auto& b : bottles) xs.push_back(b->LocalPosition().x);
        EXPECT_EQ(xs, row.xs);
        EXPECT_EQ(layout.Count(), 3);
    }
}

// A chest slide that is on takes 0.5 s, one that is off 0 s; either way the callback comes from the sequence. A
// second SetChestMove kills the first (its callback never runs) and starts again from the off-screen point;
// EndMove hides the chest before calling back, and Clear puts it back away and hidden.
TEST_F(ConveyorKit, TheChestSlidesInAndOutAndAlwaysCallsBack) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "on" : "off");
        GameObject& host = Create("ChestStep");
        auto& parts = host.AddComponent<SubModuleProvider>();
        auto chest = BuildScrapChest<SubChestMoveComponent, SubChestOpenComponent>(
            Engine(), host, parts, {.Work{6, 2, 0}, .Away{20, 2, 0}, .SlideUsed = used});
        parts.Initialize(module);
        Transform& t = chest.Objects.Chest.GetTransform();
        int first = 0;
        calls = 0;
        chest.Move.SetChestMove([&first] { ++first; });
        EXPECT_EQ(first, 0);
        if (used) Step(5);
        chest.Move.SetChestMove(Count());
        EXPECT_TRUE(Near(t.Position(), {20, 2, 0}));
        EXPECT_EQ(FramesUntil([&] { return calls == 1; }), used ? 25 : 1);
        EXPECT_EQ(first, 0);
        EXPECT_TRUE(Near(t.Position(), {6, 2, 0}));
        chest.Move.EndMove([this, &chest] {
            EXPECT_FALSE(chest.Objects.Chest.ActiveSelf()) << "hidden before the callback";
            ++calls;
        });
        EXPECT_EQ(FramesUntil([&] { return calls == 2; }), used ? 25 : 1);
        chest.Move.SetChestMove({});
        Step(3);
        chest.Move.Clear();
        EXPECT_FALSE(chest.Objects.Chest.ActiveSelf());
        EXPECT_TRUE(Near(t.Position(), {20, 2, 0}));
    }
}

// Without a chest fetched by SetChestMove, EndMove has nothing to move and never calls back.
TEST_F(ConveyorKit, AChestEndMoveBeforeItsSlideInDoesNothing) {
    GameObject& host = Create("ChestStep");
    auto& parts = host.AddComponent<SubModuleProvider>();
    auto chest = BuildScrapChest<SubChestMoveComponent, SubChestOpenComponent>(Engine(), host, parts,
                                                                               {.Work{6, 2, 0}, .Away{20, 2, 0}});
    parts.Initialize(module);
    chest.Move.EndMove(Count());
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(chest.Move.Chest(), nullptr);
}

}  // namespace
