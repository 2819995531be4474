/*
 * Checks how a path through authored points is sampled on a headless engine. The fixture puts each
 * path on a fresh object, and the tests then sample it at a share t of its length, before and
 * after they move its object or the transform its end is bound to. Samples are world positions, so
 * the object's own position is added to the authored points.
 */
#include <gtest/gtest.h>

#include "engine/Core/SplinePath.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class Splines : public testing_support::HeadlessEngine {
protected:
    SplinePath& Path(std::vector<Vec3> points) {
        auto& path = Create("hose").AddComponent<SplinePath>();
        path.Points = std::move(points);
        return path;
    }
};

TEST_F(Splines, PassesThroughItsEndsAndClampsOutsideThem) {
    SplinePath& path = Path({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {6, 4, 1}});
    struct Row {
        float t;
        Vec3 expected;
    };
    const Row rows[] = {{0, {0, 0, 0}}, {-0.5f, {0, 0, 0}}, {1, {6, 4, 1}}, {7, {6, 4, 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        ExpectNear(path.Sample(row.t), row.expected);
    }
}

TEST_F(Splines, IsSampledByArcLengthWhateverThePointSpacing) {
    // The points lie 1 and 9 apart. Sampling by point index would put t = 0.5 on the middle point
    // at x = 1, while half of the length is x = 5.
    SplinePath& path = Path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        ExpectNear(path.Sample(t), {10 * t, 0, 0}, 0.02f);
    }
}

TEST_F(Splines, PassesThroughInnerPointsAtTheirShareOfTheLength) {
    // The two legs mirror each other, so the middle point lies at exactly half of the length.
    SplinePath& path = Path({{0, 0, 0}, {3, 3, 0}, {6, 0, 0}});
    ExpectNear(path.Sample(0.5f), {3, 3, 0}, 0.01f);
}

TEST_F(Splines, BoundEndsFollowTheirTransformsAndTheObjectsOwnMoves) {
    SplinePath& path = Path({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    GameObject& pistol = Create("pistol");
    pistol.GetTransform().SetPosition({20, 0, 0});
    path.BindEnd(&pistol.GetTransform());
    ExpectNear(path.Sample(1), {20, 0, 0});
    pistol.GetTransform().SetPosition({20, -4, 2});
    ExpectNear(path.Sample(1), {20, -4, 2});

    path.GetTransform().SetPosition({1, 1, 0});
    ExpectNear(path.Sample(0), {1, 1, 0});
    // A bound end stays on its transform.
    ExpectNear(path.Sample(1), {20, -4, 2});

    // The step lets the destruction finish. The authored end (10, 0, 0) then counts again, moved
    // by the object's position (1, 1, 0).
    Destroy(pistol);
    Step();
    // A destroyed binding falls back to the authored point.
    ExpectNear(path.Sample(1), {11, 1, 0});
}

// With no points the object's own position is the answer. One point, or two that coincide, make a
// path of no length, where a share of the length must still give that point.
TEST_F(Splines, DegeneratePathsGiveAPointOnThem) {
    SplinePath& none = Path({});
    none.GetTransform().SetPosition({3, 2, 1});
    ExpectNear(none.Sample(0.5f), {3, 2, 1});
    ExpectNear(Path({{4, 4, 0}}).Sample(0.5f), {4, 4, 0});
    ExpectNear(Path({{4, 4, 0}, {4, 4, 0}}).Sample(0.5f), {4, 4, 0});
}

}  // namespace
