/*
 * Builds 2D colliders in a headless engine and checks what point queries, circle queries and
 * bounds report. The fixture places objects by name and turns hits back into names, so the tests
 * compare both the set of hits and its order. No test body steps the engine, so answers must come
 * from the transforms and shapes as last set. Polygon decomposition is checked directly, without
 * the fixture, by measuring area, convexity and size of the pieces.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "engine/Physics/PolygonDecomposition.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Queries : public testing_support::HeadlessEngine {
protected:
    // The order of calls in a test matters: results are expected in the order the colliders were
    // added.
    template <class T>
    T& Add(const std::string& name, Vec3 at) {
        GameObject& go = Create(name);
        go.GetTransform().SetPosition(at);
        return go.AddComponent<T>();
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

TEST_F(Queries, OverlapCircleFindsTriggersButOnlyParticipatingColliders) {
    // The unit box spans x 0.3 to 1.3, so it reaches into the query circle of radius 0.5 though
    // its centre lies outside.
    Add<BoxCollider2D>("solid", {0.8f, 0, 0});
    Add<CircleCollider2D>("trigger", {-0.8f, 0, 0}).SetIsTrigger(true);
    // This one and the disabled one would overlap the query by position, so only their state can
    // keep them out.
    Add<CircleCollider2D>("inactive", {0, 0.5f, 0}).GetGameObject().SetActive(false);
    Add<CircleCollider2D>("disabled", {0, -0.5f, 0}).SetEnabled(false);
    Add<CircleCollider2D>("far", {5, 0, 0});
    auto& late = Add<CircleCollider2D>("moved in", {9, 9, 0});
    // Moved this frame, with no step since: the query syncs first.
    late.GetTransform().SetPosition({0, 0, 0});
    // The collider moved last still comes last because it was added last; distance from the query
    // centre plays no part.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f)),
              (std::vector<std::string>{"solid", "trigger", "moved in"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 3}, 0.5f).empty());
}

TEST_F(Queries, OverlapPointGivesTheLowestIdUnderThePoint) {
    Add<BoxCollider2D>("first", {0, 0, 0});
    Add<CircleCollider2D>("second", {0, 0, 0});
    // An assertion that stops the test, since the next line dereferences the result.
    ASSERT_NE(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->GetGameObject().Name(), "first");
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
}

// A comb of three teeth, twelve vertices, counter-clockwise: the notches between teeth are outside.
std::vector<Vec2> Comb() {
    return {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
}

TEST_F(Queries, ConcavePolygonLeavesItsNotchesOut) {
    auto& comb = Add<PolygonCollider2D>("comb", {0, 0, 0});
    comb.SetPoints(Comb());
    // Points are in world space, which equals the comb's own space here because it sits unscaled
    // at the origin. The notches are x 1 to 2 and 3 to 4 above y = 1; below that the base is
    // solid.
    struct Row {
        Vec2 p;
        bool inside;
    };
    for (Row row : {Row{{1.5f, 2}, false}, Row{{3.5f, 2.5f}, false}, Row{{0.5f, 2.5f}, true}, Row{{2.5f, 2}, true},
                    Row{{4.5f, 0.5f}, true}, Row{{2.5f, 0.5f}, true}, Row{{5.5f, 1}, false}}) {
        EXPECT_EQ(comb.OverlapPoint(row.p), row.inside) << row.p.x << "," << row.p.y;
    }
    // A small circle in a notch touches nothing; one on a tooth does.
    Add<CircleCollider2D>("probe", {0, 0, 0}).SetRadius(0.2f);
    // The query circle spans x 1.3 to 1.7, clear of both teeth. The probe collider stays at the
    // origin, more than 2 units from either query, so it is in neither result.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.5f, 2}, 0.2f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, 2}, 0.2f)), (std::vector<std::string>{"comb"}));
}

// Halves the doubled signed area of each piece. A clockwise piece would subtract and overlapping
// pieces would count twice, so a match with the outline checks winding and overlap as well as
// coverage.
float Area(const std::vector<std::vector<Vec2>>& pieces) {
    float sum = 0;
    for (auto& p : pieces) sum += SignedArea2(p) * 0.5f;
    return sum;
}

// Takes the cross product at each three successive vertices, wrapping at the end. A right turn is
// negative and fails, so a clockwise piece fails too; the small tolerance lets collinear points
// through.
bool Convex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-5f) return false;
    }
    return true;
}

std::vector<Vec2> Ngon(int n, float r, bool clockwise) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        float a = (clockwise ? -1.0f : 1.0f) * 2 * Pi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Row {
        const char* name;
        std::vector<Vec2> outline;
        // An upper bound, not an exact count. A 20-gon splits into 18 triangles and an 8-gon holds
        // 6, so three pieces is the least possible and four are allowed.
        size_t maxPieces;
    };
    std::vector<Vec2> star;
    // Radii alternate between 1 and 0.4 every 36 degrees, giving five tips and five reflex
    // corners.
    for (int i = 0; i < 10; ++i) {
        float a = Pi * static_cast<float>(i) / 5, r = i % 2 ? 0.4f : 1.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Row> rows = {
        {"square stays whole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise 20-gon", Ngon(20, 1, true), 4},
        {"comb", Comb(), 6},
        {"star", star, 10},
        {"collinear and repeated points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1},
    };
    for (const Row& row : rows) {
        auto pieces = DecomposePolygon(row.outline);
        // The absolute value is needed because the clockwise outline has negative area, while its
        // pieces must come out counter-clockwise.
        float outline = std::fabs(SignedArea2(row.outline)) * 0.5f;
        EXPECT_NEAR(Area(pieces), outline, 1e-4f) << row.name;
        EXPECT_LE(pieces.size(), row.maxPieces) << row.name;
        for (auto& p : pieces) {
            // Box2D polygons hold at most eight vertices by default.
            EXPECT_LE(p.size(), 8u) << row.name;
            EXPECT_TRUE(Convex(p)) << row.name;
        }
    }
    EXPECT_TRUE(DecomposePolygon(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}).empty());
}

TEST_F(Queries, BoundsFollowOffsetScaleAndRotation) {
    auto& circle = Add<CircleCollider2D>("circle", {1, 2, 4});
    circle.SetOffset({1, 0});
    circle.SetRadius(0.5f);
    circle.GetTransform().SetLocalScale({2, -3, 1});
    // The larger absolute scale counts: 0.5 * max(2, 3) = 1.5, and the mirrored axis does not make
    // the radius negative.
    EXPECT_FLOAT_EQ(circle.WorldRadius(), 1.5f);
    Bounds cb = circle.Bounds();
    // The offset is scaled before it is added: 1 + 1 * 2 = 3.
    EXPECT_NEAR(cb.Center.x, 3, 1e-5f);
    EXPECT_NEAR(cb.Center.y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(cb.Center.z, 4);
    EXPECT_NEAR(cb.Extents.x, 1.5f, 1e-5f);

    auto& box = Add<BoxCollider2D>("box", {0, 0, 0});
    box.SetSize({4, 2});
    box.GetTransform().SetEulerAngles({0, 0, 90});
    Bounds bb = box.Bounds();
    // A quarter turn swaps the half sizes 2 and 1.
    EXPECT_NEAR(bb.Extents.x, 1, 1e-5f);
    EXPECT_NEAR(bb.Extents.y, 2, 1e-5f);

    auto& poly = Add<PolygonCollider2D>("poly", {10, 0, 0});
    poly.SetPoints(Comb());
    poly.GetTransform().SetLocalScale({0.5f, 1, 1});
    Bounds pb = poly.Bounds();
    // The comb is 5 wide, halved by the scale to 2.5, so the half extent is 1.25. Its left edge is
    // at local x 0 and stays at 10.
    EXPECT_NEAR(pb.Extents.x, 1.25f, 1e-5f);
    EXPECT_NEAR(pb.Min().x, 10, 1e-5f);
}

// Box2D would turn a hull without area into a unit box; such shapes must simply catch nothing.
TEST_F(Queries, ShapesThinnerThanTheSlopCatchNothing) {
    Add<BoxCollider2D>("flat box", {0, 0, 0}).SetSize({0, 2});
    Add<PolygonCollider2D>("needle", {0, 0, 0}).SetPoints(std::vector<Vec2>{{-1, 0}, {1, 0}, {0, 0.003f}});
    auto& squashed = Add<CircleCollider2D>("squashed", {3, 0, 0});
    squashed.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.4f).empty());
    // A box put in place of the flat shapes around the origin would contain this point.
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.3f}), nullptr);
    // A spike of sliver width on a square leaves the square working.
    auto& spiked = Add<PolygonCollider2D>("spiked", {10, 0, 0});
    // The spike is 0.0001 wide at its base and rises from y 1 to 3. The point tested at local
    // (0.5, 2) lies on its edge and must miss, as the sliver adds no shape.
    spiked.SetPoints(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 3}, {0.4999f, 1}, {0, 1}});
    EXPECT_TRUE(spiked.OverlapPoint({10.5f, 0.5f}));
    EXPECT_FALSE(spiked.OverlapPoint({10.5f, 2}));
}

}  // namespace
