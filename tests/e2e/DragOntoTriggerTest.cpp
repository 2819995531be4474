/*
 * Drags an object with a simulated finger onto a trigger collider and checks that the trigger
 * notices, first through a text script and then through direct driver calls. The fixture builds
 * the same small scene for both tests. The driver moves the pointer, Draggable puts its object
 * under it, and the physics overlap reaches Bucket, which writes a log line. That line is what
 * both tests look for.
 */
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Driver/Script.h"
#include "engine/Driver/ScriptRunner.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Camera.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// Follows the finger on the z = 0 plane while pressed.
class Draggable : public Component {
public:
    void OnPointerDown(const PointerEvent&) override {}
    // The camera stands at z = -10, so a depth of 10 lands on z = 0. No grab offset is kept: the
    // object's centre jumps to the pointer.
    void OnPointerDrag(const PointerEvent& e) override { GetTransform().SetPosition(e.WorldPosition(10)); }
};

// Logs what lands in it.
class Bucket : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override { Log::Info(other->GetGameObject().Name() + " in bucket"); }
};

class DragOntoTrigger : public testing_support::HeadlessEngine {
protected:
    DragOntoTrigger() : driver(Engine()) {
        GameObject& camera = Create("Main Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        GameObject& garage = Create("Garage");
        GameObject& sponge = Create("Sponge", &garage.GetTransform());
        // Sponge and zone start 9 units apart in x and 3 in y, far more than their sizes, so
        // nothing overlaps before a drag.
        sponge.GetTransform().SetPosition({-5, -2, 0});
        sponge.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.5f});
        sponge.AddComponent<Draggable>();
        GameObject& bucket = Create("Bucket", &garage.GetTransform());
        bucket.GetTransform().SetPosition({4, 1, 0});
        auto& zone = bucket.AddComponent<CircleCollider2D>();
        zone.SetIsTrigger(true);
        zone.SetRadius(0.6f);
        bucket.AddComponent<Bucket>();
    }
    GameDriver driver;
};

TEST_F(DragOntoTrigger, ScriptDragsTheSpongeIntoTheBucket) {
    std::string error;
    auto script = Script::Parse(
        "wait 0.1\n"
        "expect-no-log Sponge in bucket\n"
        "drag Garage/Sponge to Garage/Bucket 0.3\n"
        "expect-log Sponge in bucket\n",
        "drag.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptResult result = ScriptRunner(driver, log).Run(*script);
    EXPECT_TRUE(result.ok) << result.message << "\n" << driver.DumpHierarchy();
    // Exactly one: staying inside the zone for further frames must not log again.
    EXPECT_EQ(log.Count("Sponge in bucket"), 1);
}

TEST_F(DragOntoTrigger, DriverReadsLikeTheScript) {
    ASSERT_TRUE(driver.DragObject("Garage/Sponge", driver.Find("Garage/Bucket")->GetTransform().Position(), 0.3));
    EXPECT_TRUE(driver.WaitFor([&] { return log.Contains("Sponge in bucket"); }, 0.1));
    Vec3 at = driver.Find("Garage/Sponge")->GetTransform().Position();
    // With no grab offset, a drag to the bucket's position leaves the sponge's centre there, at
    // (4, 1).
    EXPECT_NEAR(at.x, 4, 1e-3f);
    EXPECT_NEAR(at.y, 1, 1e-3f);
    EXPECT_EQ(driver.FindAll("Bucket").size(), 1u);
}

}  // namespace
