#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Records trigger callbacks as "self.Enter(other)", with "null" for a destroyed other.
class TriggerRecorder : public Component {
public:
    Calls* calls = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Record("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Record("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Record("Exit", other); }
    void Record(const char* what, Collider2D* other) {
        std::string name = other ? other->GetGameObject().Name() : "null";
        calls->push_back(GetGameObject().Name() + "." + what + "(" + name + ")");
    }
};

enum class Shape { Circle, Box, Polygon };

// A unit-sized shape of each kind centred on the object: circle radius 0.5, box 1x1, an L-shaped polygon
// whose filled part covers the centre.
Collider2D& AddShape(GameObject& go, Shape shape, bool trigger) {
    Collider2D* c = nullptr;
    switch (shape) {
        case Shape::Circle:
            c = &go.AddComponent<CircleCollider2D>();
            break;
        case Shape::Box:
            c = &go.AddComponent<BoxCollider2D>();
            break;
        case Shape::Polygon: {
            auto& p = go.AddComponent<PolygonCollider2D>();
            std::vector<Vec2> l{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0}, {-0.5f, 0}};
            p.SetPoints(l);
            c = &p;
            break;
        }
    }
    c->SetIsTrigger(trigger);
    return *c;
}

class Triggers : public testing_support::HeadlessEngine {
protected:
    GameObject& Make(const std::string& name, Shape shape, bool trigger, Vec3 at, Transform* parent = nullptr) {
        GameObject& go = Create(name, parent);
        go.GetTransform().SetPosition(at);
        AddShape(go, shape, trigger);
        go.AddComponent<TriggerRecorder>().calls = &calls;
        return go;
    }
    Calls StepAndTake() {
        Step();
        return std::exchange(calls, {});
    }
    Calls calls;
};

struct MotionRow {
    const char* name;
    Shape still;
    Shape moving;
};

void PrintTo(const MotionRow& row, std::ostream* os) {
    *os << row.name;
}

class TriggerMotion : public Triggers, public ::testing::WithParamInterface<MotionRow> {};

// The moving object comes in from afar, stays two steps and leaves; the still one is the trigger. Neither has a
// rigid body. Enter comes with a stay on the same step.
TEST_P(TriggerMotion, EnterStayExitFollowTheTransform) {
    const MotionRow& row = GetParam();
    Make("a", row.still, true, {0, 0, 0});
    GameObject& b = Make("b", row.moving, false, {5, 0, 0});
    EXPECT_EQ(StepAndTake(), Calls{});
    b.GetTransform().SetPosition({0.6f, 0.25f, 3});  // z is ignored
    EXPECT_EQ(StepAndTake(), (Calls{"a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)"}));
    b.GetTransform().SetPosition({-0.6f, -0.2f, 0});
    EXPECT_EQ(StepAndTake(), (Calls{"a.Stay(b)", "b.Stay(a)"}));
    b.GetTransform().SetPosition({0, 3, 0});
    EXPECT_EQ(StepAndTake(), (Calls{"a.Exit(b)", "b.Exit(a)"}));
    EXPECT_EQ(StepAndTake(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerMotion,
                         ::testing::Values(MotionRow{"CircleCircle", Shape::Circle, Shape::Circle},
                                           MotionRow{"CircleBox", Shape::Circle, Shape::Box},
                                           MotionRow{"BoxPolygon", Shape::Box, Shape::Polygon},
                                           MotionRow{"PolygonCircle", Shape::Polygon, Shape::Circle},
                                           MotionRow{"PolygonPolygon", Shape::Polygon, Shape::Polygon}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwitchOffRow {
    const char* name;
    std::function<void(GameObject& b)> action;
    Calls next;   // delivered at the next fixed step
    Calls after;  // and at the one after it
};

// Destroys an object or a component from inside Update, so the end-of-frame pass frees it before the next fixed
// step.
class DestroyInUpdate : public Component {
public:
    WeakRef<Object> target;
    void Update() override {
        if (Object* t = target.Get()) Destroy(*t);
    }
};

void PrintTo(const SwitchOffRow& row, std::ostream* os) {
    *os << row.name;
}

class TriggerSwitchOff : public Triggers, public ::testing::WithParamInterface<SwitchOffRow> {};

// Whatever takes b out, its exits come at a fixed step, never inside the call that took it out.
TEST_P(TriggerSwitchOff, ExitIsDeliveredAtAFixedStep) {
    Make("a", Shape::Box, true, {0, 0, 0});
    GameObject& b = Make("b", Shape::Circle, true, {0.3f, 0, 0});
    StepAndTake();
    GetParam().action(b);
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(StepAndTake(), GetParam().next);
    EXPECT_EQ(StepAndTake(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, TriggerSwitchOff,
    ::testing::Values(SwitchOffRow{"ColliderDisabled",
                                   [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(false); },
                                   {"a.Exit(b)", "b.Exit(a)"},
                                   {}},
                      SwitchOffRow{"ObjectDeactivated", [](GameObject& b) { b.SetActive(false); }, {"a.Exit(b)"}, {}},
                      SwitchOffRow{"BothMadeSolid",
                                   [](GameObject& b) {
                                       b.GetComponent<Collider2D>()->SetIsTrigger(false);
                                       GameObject::Find("a")->GetComponent<Collider2D>()->SetIsTrigger(false);
                                   },
                                   {"a.Exit(b)", "b.Exit(a)"},
                                   {}},
                      // Pending until the frame's pass: b still resolves, and gets nothing itself.
                      SwitchOffRow{"MarkedForDestroy", [](GameObject& b) { Destroy(b); }, {"a.Exit(b)"}, {}},
                      // Marked in Update after that frame's fixed step; freed by the pass before the next one.
                      SwitchOffRow{"FreedByThePass",
                                   [](GameObject& b) {
                                       b.GetEngine().CreateGameObject("killer").AddComponent<DestroyInUpdate>().target =
                                           &b;
                                   },
                                   {"a.Stay(b)", "b.Stay(a)"},
                                   {"a.Exit(null)"}},
                      // Only the collider goes; its object stays active and hears of the exit as on a disable.
                      SwitchOffRow{"ColliderMarkedForDestroy",
                                   [](GameObject& b) { Destroy(*b.GetComponent<Collider2D>()); },
                                   {"a.Exit(b)", "b.Exit(a)"},
                                   {}},
                      SwitchOffRow{"ColliderFreedByThePass",
                                   [](GameObject& b) {
                                       b.GetEngine().CreateGameObject("killer").AddComponent<DestroyInUpdate>().target =
                                           b.GetComponent<Collider2D>();
                                   },
                                   {"a.Stay(b)", "b.Stay(a)"},
                                   {"a.Exit(null)", "b.Exit(a)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, PairsNeedATriggerAndTwoBodiesButNoRigidbody) {
    GameObject& parent = Make("parent", Shape::Box, true, {0, 0, 0});
    Make("child", Shape::Circle, false, {0.2f, 0, 0}, &parent.GetTransform());
    Make("solid", Shape::Box, false, {-0.2f, 0, 0});
    // Two colliders on one object never pair with each other.
    GameObject& twins = Make("twins", Shape::Circle, true, {10, 0, 0});
    AddShape(twins, Shape::Box, true);
    Calls got = StepAndTake();
    EXPECT_EQ(got, (Calls{"parent.Enter(child)", "child.Enter(parent)", "parent.Enter(solid)", "solid.Enter(parent)",
                          "parent.Stay(child)", "child.Stay(parent)", "parent.Stay(solid)", "solid.Stay(parent)"}));
}

TEST_F(Triggers, CollidersOnOneRigidbodyDoNotPair) {
    GameObject& body = Make("body", Shape::Box, true, {0, 0, 0});
    body.AddComponent<Rigidbody2D>();
    Make("part", Shape::Circle, true, {0.2f, 0, 0}, &body.GetTransform());
    Make("other", Shape::Circle, true, {0.3f, 0, 0});
    Calls got = StepAndTake();
    EXPECT_EQ(got, (Calls{"body.Enter(other)", "other.Enter(body)", "part.Enter(other)", "other.Enter(part)",
                          "body.Stay(other)", "other.Stay(body)", "part.Stay(other)", "other.Stay(part)"}));
}

// Reaches disabled components too, and deactivates the other receiver from inside its own enter.
class Hider : public Component {
public:
    WeakRef<GameObject> victim;
    Calls* calls = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        calls->push_back("hider.Enter(" + other->GetGameObject().Name() + ")");
        if (GameObject* v = victim.Get()) v->SetActive(false);
    }
};

TEST_F(Triggers, QueueIsDeliveredAsComputedExceptToReceiversTakenOut) {
    GameObject& hider = Create("hider");
    AddShape(hider, Shape::Box, true);
    auto& h = hider.AddComponent<Hider>();
    h.calls = &calls;
    h.SetEnabled(false);
    GameObject& victim = Make("victim", Shape::Circle, false, {0.2f, 0, 0});
    Make("bystander", Shape::Circle, false, {-0.2f, 0, 0});
    h.victim = &victim;
    // The victim is hidden by the first enter: it gets nothing more this step, while the hider still hears of it.
    EXPECT_EQ(StepAndTake(), (Calls{"hider.Enter(victim)", "hider.Enter(bystander)", "bystander.Enter(hider)",
                                    "bystander.Stay(hider)"}));
    EXPECT_EQ(StepAndTake(), (Calls{"bystander.Stay(hider)"}));
}

TEST_F(Triggers, ShapeEditsTakeEffectAtTheNextStep) {
    GameObject& a = Make("a", Shape::Circle, true, {0, 0, 0});
    Make("b", Shape::Circle, false, {1.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), Calls{});
    a.GetComponent<CircleCollider2D>()->SetRadius(1.2f);
    EXPECT_EQ(StepAndTake(), (Calls{"a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)"}));
    // A scale under 1 shrinks the radius again; the larger axis counts.
    a.GetTransform().SetLocalScale({0.5f, 0.2f, 1});
    EXPECT_EQ(StepAndTake(), (Calls{"a.Exit(b)", "b.Exit(a)"}));
}

// Pairs are tested again only when something moved or was rebuilt: what may pair changes without any motion too.
TEST_F(Triggers, StillPairsFollowTheTriggerFlagAndTheBodiesTheyRideOn) {
    GameObject& a = Make("a", Shape::Box, true, {0, 0, 0});
    Make("b", Shape::Circle, false, {0.3f, 0, 0});
    Make("c", Shape::Circle, true, {-0.3f, 0, 0}, &a.GetTransform());
    EXPECT_EQ(StepAndTake(), (Calls{"a.Enter(b)", "b.Enter(a)", "a.Enter(c)", "c.Enter(a)", "b.Enter(c)", "c.Enter(b)",
                                    "a.Stay(b)", "b.Stay(a)", "a.Stay(c)", "c.Stay(a)", "b.Stay(c)", "c.Stay(b)"}));
    const Calls allStay{"a.Stay(b)", "b.Stay(a)", "a.Stay(c)", "c.Stay(a)", "b.Stay(c)", "c.Stay(b)"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StepAndTake(), allStay);
    a.GetComponent<Collider2D>()->SetIsTrigger(false);
    EXPECT_EQ(StepAndTake(), (Calls{"a.Exit(b)", "b.Exit(a)", "a.Stay(c)", "c.Stay(a)", "b.Stay(c)", "c.Stay(b)"}));
    a.GetComponent<Collider2D>()->SetIsTrigger(true);
    EXPECT_EQ(StepAndTake(), (Calls{"a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)", "a.Stay(c)", "c.Stay(a)",
                                    "b.Stay(c)", "c.Stay(b)"}));
    // A rigid body carries a and its child c together: one body, no pair. Without it they pair again.
    Rigidbody2D& rb = a.AddComponent<Rigidbody2D>();
    EXPECT_EQ(StepAndTake(), (Calls{"a.Exit(c)", "c.Exit(a)", "a.Stay(b)", "b.Stay(a)", "b.Stay(c)", "c.Stay(b)"}));
    Destroy(rb);
    // Pending, the body still carries both until the pass removes it.
    EXPECT_EQ(StepAndTake(), (Calls{"a.Stay(b)", "b.Stay(a)", "b.Stay(c)", "c.Stay(b)"}));
    EXPECT_EQ(StepAndTake(), (Calls{"a.Enter(c)", "c.Enter(a)", "a.Stay(b)", "b.Stay(a)", "a.Stay(c)", "c.Stay(a)",
                                    "b.Stay(c)", "c.Stay(b)"}));
}

// Each round destroys the collider in the trigger and makes a new one in its place, so later rounds reuse what
// earlier ones left.
TEST_F(Triggers, AColliderReplacedInPlacePairsAsANewOne) {
    Make("a", Shape::Box, true, {0, 0, 0});
    GameObject* inside = &Make("b0", Shape::Circle, false, {0.3f, 0, 0});
    StepAndTake();
    for (int round = 1; round <= 3; ++round) {
        std::string old = inside->Name();
        std::string name = "b" + std::to_string(round);
        Destroy(*inside);
        inside = &Make(name, Shape::Circle, false, {0.3f, 0, 0});
        EXPECT_EQ(StepAndTake(), (Calls{"a.Exit(" + old + ")", "a.Enter(" + name + ")", name + ".Enter(a)",
                                        "a.Stay(" + name + ")", name + ".Stay(a)"}))
            << round;
    }
    EXPECT_EQ(StepAndTake(), (Calls{"a.Stay(b3)", "b3.Stay(a)"}));
}

TEST_F(Triggers, ADynamicBodyFallingThroughATriggerEntersOnceAndLeavesOnce) {
    GameObject& net = Make("net", Shape::Box, true, {0, -2, 0});
    net.GetTransform().SetLocalScale({10, 0.5f, 1});
    GameObject& ball = Make("ball", Shape::Circle, false, {0, 0, 0});
    ball.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Dynamic);
    Calls got;
    for (int i = 0; i < 100; ++i) {
        for (const std::string& c : StepAndTake()) {
            if (c.find("Stay") == std::string::npos) got.push_back(c);
        }
    }
    EXPECT_EQ(got, (Calls{"net.Enter(ball)", "ball.Enter(net)", "net.Exit(ball)", "ball.Exit(net)"}));
    EXPECT_LT(ball.GetTransform().Position().y, -3);
}

}  // namespace
