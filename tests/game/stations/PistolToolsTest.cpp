#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ToolScene.h"
#include "engine/Input/Input.h"

using namespace engine;
using namespace game;
using stations_test::ToolScene;

namespace {

// Writes down every event of a pistol handle as it is raised.
struct HandleEvents {
    std::vector<std::string> seen;
    std::vector<Subscription> tokens;

    explicit HandleEvents(SubPistolDragComponent& h) {
        tokens.push_back(h.OnDragDown.Add([this] { seen.push_back("down"); }));
        tokens.push_back(h.OnDragUp.Add([this] { seen.push_back("up"); }));
        tokens.push_back(h.OnDragMove.Add([this] { seen.push_back("move"); }));
        tokens.push_back(h.OnComplete.Add([this] { seen.push_back("complete"); }));
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

class PistolTools : public ToolScene {
protected:
    PistolTools() { Build(); }

    // Brings the tool in with its pulse and spray effect, as a foam stage does, and waits until it is ready.
    template <class Tools>
    void Ready(Tools& tools) {
        tools.Pulsar.SetPulsar();
        tools.Effect.SetEffect();
        tools.Pistol.SetDrag({});
        ASSERT_TRUE(StepUntil([&] { return tools.Handle.IsDraggable; }, 2));
        Step();
    }
    Vec3 At(const SubPistolDragComponent& h) const { return h.GetTransform().Position(); }
};

using Vec = std::vector<std::string>;

// Arrival, readiness and the return to the hose start of both tools, at two arrival times.
TEST_F(PistolTools, ArriveAreReadyAndReturnOnTime) {
    struct Row {
        bool airGun;
        float timeDown;
        float back;
    };
    for (Row row : {Row{false, 0.5f, 1.0f}, Row{false, 0.8f, 1.6f}, Row{true, 0.5f, 0.75f}}) {
        SCOPED_TRACE(std::string(row.airGun ? "air gun " : "foam pistol ") + std::to_string(row.timeDown));
        Restart();
        Build();
        BasePistolToolComponent& tool = row.airGun ? static_cast<BasePistolToolComponent&>(air->Pistol) : foam->Pistol;
        SubPistolDragComponent& handle = row.airGun ? air->Handle : foam->Handle;
        Vec3 hose = handle.GetTransform().Position();
        tool._timeDown = row.timeDown;
        double start = Now(), arrived = -1, ready = -1, gone = -1;
        Subscription token = handle.OnComplete.Add([&] { ready = Now(); });
        tool.SetDrag([&] {
            arrived = Now();
            EXPECT_FALSE(handle.IsDraggable);
        });
        ASSERT_TRUE(StepUntil([&] { return ready >= 0; }, 3));
        EXPECT_NEAR(arrived - start, row.timeDown, 0.021);
        EXPECT_NEAR(ready - start, row.timeDown + 0.3, 0.021);
        EXPECT_TRUE(handle.IsDraggable);
        Vec3 work = (row.airGun ? air->WorkPoint : foam->WorkPoint).Position();
        EXPECT_NEAR(Vec3::Distance(handle.GetTransform().Position(), work), 0, 1e-3f);
        EXPECT_EQ(handle.StartPos, work);
        double leave = Now();
        tool.HoseEnd([&] { gone = Now(); });
        EXPECT_FALSE(handle.IsDraggable);
        ASSERT_TRUE(StepUntil([&] { return gone >= 0; }, 3));
        EXPECT_NEAR(gone - leave, row.back, 0.021);
        EXPECT_NEAR(Vec3::Distance(handle.GetTransform().Position(), hose), 0, 1e-3f);
        EXPECT_FALSE(handle.GetGameObject().ActiveSelf());
    }
}

// A press sprays: the tool's loop, the spray collider and the particles; a finger held still raises no move; the
// release ends all three and flies the handle back to its working point.
TEST_F(PistolTools, APressSpraysAndTheReleaseFliesBack) {
    struct Row {
        bool airGun;
        const char* loop;
    };
    for (Row row : {Row{false, "soap_Wash"}, Row{true, "Wind_WashRadiator"}}) {
        SCOPED_TRACE(row.loop);
        Restart();
        Build();
        if (row.airGun) {
            Ready(*air);
        } else {
            Ready(*foam);
        }
        SubPistolDragComponent& handle = row.airGun ? air->Handle : foam->Handle;
        BubblePistolCollider& spray = row.airGun ? air->Spray : foam->Spray;
        ParticleSystem& particles = *(row.airGun ? air->Effect : foam->Effect)._effect.Get();
        HandleEvents events(handle);
        Vec3 rest = At(handle);
        Down(rest);
        Step();
        EXPECT_EQ(LoopClip(), row.loop);
        EXPECT_TRUE(LoopPlaying());
        EXPECT_TRUE(spray.IsSpraying());
        EXPECT_TRUE(particles.IsPlaying());
        EXPECT_TRUE(handle.Drag());
        Move(rest + Vec3{1, 0.5f, 0});
        Step();
        driver->HoldStill(0.1);
        EXPECT_EQ(events.Take(), (Vec{"down", "move"}));
        EXPECT_NEAR(Vec3::Distance(At(handle), rest + Vec3{1, 0.5f, 0}), 0, 0.02f);
        Up(rest + Vec3{1, 0.5f, 0});
        Step();
        EXPECT_FALSE(LoopPlaying());
        EXPECT_FALSE(spray.IsSpraying());
        EXPECT_FALSE(particles.IsPlaying());
        EXPECT_FALSE(handle.Drag());
        StepSeconds(0.3);
        EXPECT_EQ(events.Take(), (Vec{"up", "complete"}));
        EXPECT_NEAR(Vec3::Distance(At(handle), rest), 0, 1e-3f);
    }
}

// The handle's answers to a press by state: a press that began with a touch on a UI control in the same frame is
// ignored through its release; a press during the arrival does nothing; a press during the flight back stops it
// and the handle jumps to the finger; a release after the goal was reached under the finger raises nothing.
TEST_F(PistolTools, PressesByState) {
    Input::SetMultiTouch(true);
    {
        SCOPED_TRACE("with a UI touch");
        Ready(*foam);
        HandleEvents events(foam->Handle);
        Vec3 rest = At(foam->Handle);
        driver->PointerDown(1, ButtonPoint());
        Down(rest);
        Step();
        Move(rest + Vec3{2, 0, 0});
        Step(3);
        Up(rest + Vec3{2, 0, 0});
        driver->PointerUp(1, ButtonPoint());
        Step(20);
        EXPECT_EQ(events.Take(), Vec{});
        EXPECT_EQ(At(foam->Handle).x, rest.x) << "only the idle bob moves it";
        EXPECT_FALSE(foam->Spray.IsSpraying());
        EXPECT_FALSE(foam->Handle.Drag());
    }
    Restart();
    Build();
    {
        SCOPED_TRACE("while arriving");
        HandleEvents events(foam->Handle);
        foam->Pistol.SetDrag({});
        Step(10);
        Down(At(foam->Handle));
        Step();
        EXPECT_EQ(events.Take(), Vec{});
        EXPECT_FALSE(foam->Spray.IsSpraying());
        Up(At(foam->Handle));
        ASSERT_TRUE(StepUntil([&] { return foam->Handle.IsDraggable; }, 2));
        EXPECT_NEAR(Vec3::Distance(At(foam->Handle), foam->WorkPoint.Position()), 0, 1e-3f);
    }
    Restart();
    Build();
    {
        SCOPED_TRACE("while flying back");
        Ready(*foam);
        Vec3 rest = At(foam->Handle);
        driver->Drag(rest, rest + Vec3{3, 2, 0}, 0.1);
        Step(5);
        HandleEvents events(foam->Handle);
        Vec3 finger = At(foam->Handle) + Vec3{0.2f, 0.1f, 0};
        Down(finger);
        Step();
        EXPECT_EQ(events.Take(), Vec{"down"});
        EXPECT_NEAR(Vec3::Distance(At(foam->Handle), finger), 0, 0.02f);
        driver->HoldStill(0.5);
        EXPECT_NEAR(Vec3::Distance(At(foam->Handle), finger), 0, 0.02f);
        EXPECT_EQ(events.Take(), Vec{});
    }
    Restart();
    Build();
    {
        SCOPED_TRACE("goal while held");
        Ready(*foam);
        HandleEvents events(foam->Handle);
        Vec3 rest = At(foam->Handle);
        Down(rest);
        Step();
        bool gone = false;
        foam->Pistol.HoseEnd([&] { gone = true; });
        foam->Effect.BubbleEnd();
        foam->Pulsar.EndPulsar();
        Move(rest + Vec3{1, 0, 0});
        Step(5);
        Up(rest + Vec3{1, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return gone; }, 2));
        EXPECT_EQ(events.Take(), Vec{"down"});
        EXPECT_FALSE(LoopPlaying());
        EXPECT_FALSE(foam->Spray.IsSpraying());
        EXPECT_TRUE(foam->Handle.Drag()) << "a release while locked leaves Drag set";
    }
}

// The hint of a resting tool starts when the handle reaches its working position, not at the release; a hint
// that ends while the tool is still arriving starts it early, and the arrival then adds no second pulse or bob:
// once a tutorial hint stops it, the handle keeps still.
TEST_F(PistolTools, ThePulseRunsOnceAndOnlyAtRest) {
    SubPistolPulsarComponent& pulsar = foam->Pulsar;
    pulsar.SetPulsar();
    foam->Pistol.SetDrag({});
    Step(5);
    foam->Handle.OffTutor.Invoke();
    EXPECT_TRUE(pulsar.IsPulsing());
    EXPECT_TRUE(pulsar.IsBobbing());
    ASSERT_TRUE(StepUntil([&] { return foam->Handle.IsDraggable; }, 2));
    StepSeconds(1);
    foam->Handle.OnTutor.Invoke();
    EXPECT_FALSE(pulsar.IsPulsing());
    StepSeconds(0.4);
    Vec3 at = At(foam->Handle);
    float scaleDrift = 0, heightDrift = 0;
    for (int frame = 0; frame < 125; ++frame) {
        Step();
        scaleDrift = std::max(scaleDrift, std::abs(foam->Handle.GetTransform().LocalScale().x - 1));
        heightDrift = std::max(heightDrift, std::abs(At(foam->Handle).y - at.y));
    }
    EXPECT_LT(scaleDrift, 1e-4f);
    EXPECT_LT(heightDrift, 1e-4f);

    foam->Handle.OffTutor.Invoke();
    EXPECT_TRUE(pulsar.IsPulsing());
    Vec3 rest = foam->WorkPoint.Position();
    Down(At(foam->Handle));
    Step();
    EXPECT_FALSE(pulsar.IsPulsing());
    EXPECT_FALSE(pulsar.IsBobbing());
    Up(rest + Vec3{0, 2, 0});
    Step();
    EXPECT_FALSE(pulsar.IsPulsing());
    int frames = FramesUntil([&] { return pulsar.IsPulsing(); }, 1);
    EXPECT_NEAR(frames * 0.02, 0.3, 0.021) << "the flight back lasts _startPosTime";
    EXPECT_TRUE(pulsar.IsBobbing());
}

}  // namespace
