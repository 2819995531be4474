/*
 * Drives rigid bodies through fixed steps of 0.02 s and checks the transforms and velocities that
 * come back. Each test builds unit boxes with a body, sets the body type, then steps, since motion
 * shows only after a step. Data flows both ways: the simulation writes positions to the transform,
 * and a transform write by the test moves the body.
 */
#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Rigidbodies : public testing_support::HeadlessEngine {
protected:
    // The body starts kinematic, so tests that need gravity, forces or contacts must switch it to
    // dynamic first.
    Rigidbody2D& Part(Vec3 at) {
        GameObject& go = Create("part");
        go.GetTransform().SetPosition(at);
        go.AddComponent<BoxCollider2D>();
        return go.AddComponent<Rigidbody2D>();
    }
};

TEST_F(Rigidbodies, KinematicByDefaultThenFallsOnceDynamic) {
    Rigidbody2D& rb = Part({0, 10, 2});
    Step(10);
    EXPECT_EQ(rb.GetTransform().Position(), (Vec3{0, 10, 2}));
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    Step(50);
    // One second of free fall: about g/2 = 4.9 units, z kept.
    Vec3 p = rb.GetTransform().Position();
    // The tolerance covers stepwise integration: updating velocity before position over 50 steps
    // gives 9.81 * 0.0004 * 1275, about 5.0 instead of 4.9.
    EXPECT_NEAR(p.y, 10 - 4.9f, 0.15f);
    EXPECT_FLOAT_EQ(p.z, 2);
    EXPECT_NEAR(rb.Velocity().y, -9.81f, 0.1f);
}

TEST_F(Rigidbodies, ForceActsOverOneStepAndImpulseAtOnce) {
    Rigidbody2D& pushed = Part({0, 0, 0});
    pushed.SetBodyType(RigidbodyType2D::Dynamic);
    pushed.SetGravityScale(0);
    Rigidbody2D& kicked = Part({5, 0, 0});
    kicked.SetBodyType(RigidbodyType2D::Dynamic);
    kicked.SetGravityScale(0);
    // Unit boxes weigh 1: a force of 50 for one 0.02 s step gives 1 unit/s, an impulse of 1 the same.
    pushed.AddForce({50, 0});
    kicked.AddForce({1, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(pushed.Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(kicked.Velocity().x, 1, 1e-4f);
    Step();
    // The force was used up by the first step; had it persisted, the speed would now be 2.
    EXPECT_NEAR(pushed.Velocity().x, 1, 1e-4f);
}

TEST_F(Rigidbodies, DynamicBodyRestsOnASolidColliderAndTeleportsOnTransformWrite) {
    GameObject& floor = Create("floor");
    // The floor has no rigid body, yet must hold the part up. Its top is at 0.5 and the part's
    // half height is 0.5, so the part rests at y = 1.
    floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
    Rigidbody2D& rb = Part({0, 3, 0});
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    StepSeconds(3);
    EXPECT_NEAR(rb.GetTransform().Position().y, 1, 0.05f);
    // The floor ends at x = 10, so nothing is below the new place and the body must start falling
    // again within one step.
    rb.GetTransform().SetPosition({30, 3, 0});
    Step();
    EXPECT_NEAR(rb.GetTransform().Position().x, 30, 1e-4f);
    EXPECT_LT(rb.GetTransform().Position().y, 3);
}

TEST_F(Rigidbodies, ChildCollidersRideTheBodyAndTriggersPassThrough) {
    Rigidbody2D& rb = Part({0, 0, 0});
    rb.SetBodyType(RigidbodyType2D::Dynamic);
    GameObject& wheel = Create("wheel", &rb.GetTransform());
    wheel.GetTransform().SetLocalPosition({2, 0, 0});
    wheel.AddComponent<CircleCollider2D>();
    GameObject& net = Create("net");
    net.GetTransform().SetPosition({0, -3, 0});
    // A solid net would stop the body near y = -2.25; two seconds of free fall carry it about 19
    // units down.
    net.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    net.GetComponent<BoxCollider2D>()->SetSize({20, 0.5f});
    StepSeconds(2);
    // The trigger held nothing up, and the child kept its place on the falling body.
    EXPECT_LT(rb.GetTransform().Position().y, -10);
    EXPECT_NEAR(wheel.GetTransform().Position().x - rb.GetTransform().Position().x, 2, 1e-3f);
    // Checks the collider's shape, not just the child's transform, at the fallen position.
    EXPECT_TRUE(wheel.GetComponent<CircleCollider2D>()->OverlapPoint(wheel.GetTransform().Position().XY()));
}

}  // namespace
