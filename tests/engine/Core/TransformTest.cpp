/*
 * Checks how a transform combines its local position, angles and scale with those of its parents,
 * and how writes in world space are turned back into local values. Each test builds a small parent
 * and child pair in the headless engine, writes on one side and reads on the other. Angles get the
 * closest look, since many triples name one rotation. The last tests cover the change flag and
 * lookups by name and path.
 */
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::HeadlessEngine {};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldPoseComposesParentRotationAndScale) {
    GameObject& parent = Create("p");
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = Create("c", &parent.GetTransform());
    // The parent's scale makes (1, 0, 5) into (2, 0, 5), its turn of 90 about z makes that (0, 2,
    // 5), and its position brings it to (1, 2, 5). Another order of these steps would give another
    // point.
    child.GetTransform().SetLocalPosition({1, 0, 5});
    ExpectNear(child.GetTransform().Position(), {1, 2, 5});
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 90, 1e-4);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});
    ExpectNear(child.GetTransform().InverseTransformPoint({1, 2, 5}), {0, 0, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackWrappedButAreStoredAsWritten) {
    Transform& t = Create("t").GetTransform();
    // Angles read back in the range from 0 up to 360: -200 + 360 = 160, and two full turns of 720
    // come back as 0.
    t.SetLocalEulerAngles({0, 0, -200});
    EXPECT_NEAR(t.LocalEulerAngles().z, 160, 1e-4);
    t.SetLocalEulerAngles({0, 0, 720});
    EXPECT_NEAR(t.EulerAngles().z, 0, 1e-4);
}

// Whether two rotations turn every axis alike (q and -q are the same rotation).
void ExpectSameRotation(Quat a, Quat b) {
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) ExpectNear(a * axis, b * axis);
}

// World Euler angles name the world rotation whatever form the local angles are written in: (180, 180, z) turns
// about z alone, by z + 180, and a parent written so passes its turn on.
TEST_F(TransformTest, WorldEulerAnglesFollowTheWorldRotation) {
    struct Row {
        Vec3 parent, child;
        float worldZ;  // the world turn; each row's world rotation is about z alone
    };
    // In the first row 30 + (0 + 180) = 210. In the last row the parent's 90 about x undoes the
    // child's -90, which leaves only the 30 about z.
    const Row rows[] = {
        {{0, 0, 30}, {180, 180, 0}, 210},     {{0, 0, 30}, {180, 180, 45}, 255}, {{180, 180, 0}, {0, 0, 0}, 180},
        {{180, 180, 10}, {180, 180, 20}, 30}, {{0, 0, 30}, {0, 0, 45}, 75},      {{90, 0, 0}, {-90, 0, 30}, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "parent z " << row.parent.z << ", child " << row.child.x << " "
                                        << row.child.y << " " << row.child.z);
        GameObject& parent = Create("p");
        parent.GetTransform().SetLocalEulerAngles(row.parent);
        Transform& child = Create("c", &parent.GetTransform()).GetTransform();
        child.SetLocalEulerAngles(row.child);
        ExpectNear(child.EulerAngles(), {0, 0, row.worldZ});
        ExpectSameRotation(Quat::FromEuler(child.EulerAngles()), child.Rotation());

        // Written back as world angles, in either form, it lands on the same rotation.
        child.SetLocalEulerAngles({0, 0, 0});
        child.SetEulerAngles({0, 0, row.worldZ});
        ExpectSameRotation(child.Rotation(), Quat::FromEuler(0, 0, row.worldZ));
        child.SetLocalEulerAngles({0, 0, 0});
        // This form turns about z by worldZ - 180 + 180, so it names the same rotation as the flat
        // write above.
        child.SetEulerAngles({180, 180, row.worldZ - 180});
        ExpectSameRotation(child.Rotation(), Quat::FromEuler(0, 0, row.worldZ));
        ExpectNear(child.EulerAngles(), {0, 0, row.worldZ});
    }
}

TEST_F(TransformTest, FlatWorldAnglesAddUpExactlyAsWritten) {
    GameObject& parent = Create("p");
    parent.GetTransform().SetLocalEulerAngles({0, 0, 33.3f});
    Transform& child = Create("c", &parent.GetTransform()).GetTransform();
    child.SetLocalEulerAngles({0, 0, 11.1f});
    // Compared exactly and not within a tolerance: angles about z alone have to be added as
    // numbers, as a trip through a quaternion would bring in rounding.
    EXPECT_EQ(child.EulerAngles().z, NormalizeAngle(33.3f + 11.1f));
    child.SetEulerAngles({0, 0, 250});
    // A world angle of 250 under a parent at 33.3 is kept as a local 216.7, and that local value
    // stays when the parent turns to -20 below, giving 196.7.
    EXPECT_EQ(child.LocalEulerAngles().z, NormalizeAngle(250 - 33.3f));
    parent.GetTransform().SetLocalEulerAngles({0, 0, -20});
    EXPECT_EQ(child.EulerAngles().z, NormalizeAngle(250 - 33.3f - 20));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseByDefault) {
    GameObject& parent = Create("p");
    parent.GetTransform().SetPosition({3, 4, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = Create("c");
    child.GetTransform().SetPosition({5, 4, 0});
    child.GetTransform().SetParent(&parent.GetTransform());
    ExpectNear(child.GetTransform().Position(), {5, 4, 0});
    // The offset from the parent is 5 - 3 = 2 in world units, which its scale of 2 makes 1 in
    // local units.
    ExpectNear(child.GetTransform().LocalPosition(), {1, 0, 0});
    // With false the local values are kept instead, so the child jumps to its local (1, 0, 0) once
    // no parent moves or scales it.
    child.GetTransform().SetParent(nullptr, false);
    ExpectNear(child.GetTransform().Position(), {1, 0, 0});
}

TEST_F(TransformTest, WorldWriteUnderAZeroScaleAxisKeepsThatLocalAxis) {
    GameObject& parent = Create("p");
    parent.GetTransform().SetLocalScale({1, 1, 0});
    GameObject& child = Create("c", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 3});
    // A z scale of 0 flattens every local z to the same world z, so no local value could reach 9
    // and dividing by the scale is impossible. The old local z of 3 stays while x and y are
    // written.
    child.GetTransform().SetPosition({2, 2, 9});
    Vec3 local = child.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 2);
    EXPECT_FLOAT_EQ(local.y, 2);
    EXPECT_FLOAT_EQ(local.z, 3);
}

TEST_F(TransformTest, HasChangedIsSetByAncestorWritesAndClearedOnlyByTheGame) {
    GameObject& parent = Create("p");
    GameObject& child = Create("c", &parent.GetTransform());
    // A new transform starts out marked as changed, so the flag has to be cleared before the test
    // can tell what sets it.
    EXPECT_TRUE(child.GetTransform().HasChanged());
    child.GetTransform().SetHasChanged(false);
    Step();
    EXPECT_FALSE(child.GetTransform().HasChanged());
    // Writing back the same position still counts as a change, and the mark reaches the child
    // although its local values stay as they were.
    parent.GetTransform().SetPosition(parent.GetTransform().Position());
    EXPECT_TRUE(child.GetTransform().HasChanged());
}

TEST_F(TransformTest, FindWalksRelativePathsThroughInactiveObjects) {
    GameObject& a = Create("A");
    GameObject& b = Create("B", &a.GetTransform());
    GameObject& c = Create("C", &b.GetTransform());
    // This also makes C inactive, through its parent. A path walked from a transform still reaches
    // it, while the search by name over the whole scene passes it by.
    b.SetActive(false);
    EXPECT_EQ(a.GetTransform().Find("B/C"), &c.GetTransform());
    EXPECT_EQ(a.GetTransform().Find("B/X"), nullptr);
    EXPECT_EQ(c.Path(), "A/B/C");
    EXPECT_EQ(GameObject::Find("C"), nullptr);  // inactive
    EXPECT_EQ(GameObject::Find("A"), &a);
}

}  // namespace
