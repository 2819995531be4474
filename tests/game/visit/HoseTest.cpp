/*
 * Checks the curve behind the hoses first, then the hoses that draw it. The spline tests compare
 * points and control points with values worked out from the Bezier weights and from the rule of
 * each joint mode. The hose tests build a hose between a machine and a tool, move its points and
 * look at the line after a step: whether it was redrawn, where it runs and whether it shows.
 * Drawing and showing are separate states here, and a redraw is set off by the end point's changed
 * flag, so several tests clear that flag before they step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/visit/Hose/Bezier.h"
#include "game/visit/Hose/BezierSpline.h"
#include "game/visit/Hose/HoseTemplate.h"
#include "game/visit/Hose/SubHoseRender.h"
#include "game/visit/Hose/SubScaningHorseRendererTwo.h"
#include "game/visit/Hose/SubScaningHoseRenderer.h"
#include "game/visit/Hose/SubTutorHoseRender.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Mirrored joints: the moved point lies opposite the fixed one at the same distance. For joint (4,
// 0) and fixed (5, 1) that is (3, -1).
Vec3 Mirror(Vec3 joint, Vec3 fixed) {
    return joint + (joint - fixed);
}
// Aligned joints: the moved point turns to face away from the fixed one but keeps its own distance
// to the joint. For joint (4, 0), fixed (5, 1) and moved (4, -2) the distance stays 2, giving
// about (2.586, -1.414).
Vec3 Align(Vec3 joint, Vec3 fixed, Vec3 moved) {
    return joint + (joint - fixed).Normalized() * Vec3::Distance(joint, moved);
}

class SplineTest : public testing_support::HeadlessEngine {
protected:
    BezierSpline& NewSpline() { return Create("Spline").AddComponent<BezierSpline>(); }
};

TEST_F(SplineTest, GetPointGivesTheEndsAndTheWeightedMiddleAndZeroUnderFourPoints) {
    BezierSpline& spline = NewSpline();
    // The spline's own transform does not enter.
    spline.GetTransform().SetPosition({100, 100, 0});
    const Vec3 p0{0, 0, 1}, p1{1, 3, 0}, p2{4, 3, 2}, p3{5, 0, 0};
    spline.Points = {p0, p1, p2, p3};
    EXPECT_EQ(spline.GetPoint(0), p0);
    EXPECT_EQ(spline.GetPoint(1), p3);
    // Values of t outside 0 to 1 are clamped to the ends, not extrapolated.
    EXPECT_EQ(spline.GetPoint(-2), p0);
    EXPECT_EQ(spline.GetPoint(7), p3);
    // At 0.5 the cubic weighs its points 1, 3, 3, 1 over 8, here (2.5, 2.25, 0.875); the differing
    // depths show that z is interpolated too.
    ExpectNear(spline.GetPoint(0.5f), (p0 + 3 * p1 + 3 * p2 + p3) / 8, "t 0.5");
    ExpectNear(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), (p0 + 3 * p1 + 3 * p2 + p3) / 8, "the cubic at 0.5");
    ExpectNear(Bezier::GetPoint(p0, p1, p2, 0.5f), (p0 + 2 * p1 + p2) / 4, "the quadratic at 0.5");
    ExpectNear(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0), 3 * (p1 - p0), "the cubic's derivative at 0");

    // Two segments: the middle is the joint between them.
    spline.Points.insert(spline.Points.end(), {{6, -2, 0}, {8, -2, 0}, {9, 0, 0}});
    ExpectNear(spline.GetPoint(0.5f), p3, "the joint of two segments");

    // The points are all (1, 1, 1), so a zero result can't have come from them; with fewer than
    // four there is no full segment to evaluate.
    for (size_t count = 0; count < 4; ++count) {
        spline.Points.assign(count, Vec3{1, 1, 1});
        for (float t : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(spline.GetPoint(t), Vec3{}) << count << " points, t " << t;
        }
    }
}

// Expected control points after the second curve. P1 and P4 are the ones tied at a joint: P4 to P2
// around P3, and in a loop P1 to P5 around the shared start and end.
struct CurveRow {
    BezierControlPointMode mode;
    bool loop;
    Vec3 p1, p4, p6;
};

// Every row is worked through the same two calls, and AddCurveAt pushes, then ties. For the open
// spline P5 is C pushed 2 along the normal of C - B: that direction is (0, 4), its normal (-1, 0),
// so P5 is (2, 4).
TEST_F(SplineTest, AddCurveAtPushesTheControlPointsAlongTheNormalsAndTiesThemByTheJointMode) {
    // A first segment from A (at depth 5) to B with curvature 1; its second control point is then moved to Q, as a
    // hose's anchor would be, and a second segment goes to C with curvature 2.
    const Vec3 A{0, 0, 5}, B{4, 0, 0}, C{4, 4, 0}, Q{5, 1, 0};
    const Vec3 flatA{0, 0, 0};
    // Open: the first control point is A flattened (the normal of a point to itself is zero); the second joint's
    // control point after it is pushed 2 away from B along the normal of B - A, then tied to Q.
    const Vec3 freeP4{4, -2, 0};
    // A loop closes at once, so its second segment starts again at A.
    const Vec3 loopP5 = C + Vec3(BezierSpline::GetNormal(C, A) * 2, 0);
    // The first curve already closes the loop and aligns P1 with P2 = (4, 1, 0) around A. P1 began
    // as A flattened, 5 away from A in depth, and aligning keeps that distance; the second curve
    // then only turns P1 to face away from P5.
    const Vec3 loopFirstP1Aligned = Align(A, {4, 1, 0}, flatA);
    const std::vector<CurveRow> rows = {
        {BezierControlPointMode::Free, false, flatA, freeP4, C},
        {BezierControlPointMode::Aligned, false, flatA, Align(B, Q, freeP4), C},
        {BezierControlPointMode::Mirrored, false, flatA, Mirror(B, Q), C},
        {BezierControlPointMode::Free, true, flatA, flatA, A},
        {BezierControlPointMode::Aligned, true, Align(A, loopP5, loopFirstP1Aligned), Align(A, Q, flatA), A},
        {BezierControlPointMode::Mirrored, true, Mirror(A, loopP5), Mirror(A, Q), A},
    };
    for (const CurveRow& row : rows) {
        const std::string name = EnumName(row.mode) + (row.loop ? ", loop" : ", open");
        BezierSpline& spline = NewSpline();
        spline.ResetAt(A, row.mode);
        // Must come before the curves, since AddCurveAt closes the loop as it adds each one.
        spline.SetLoop(row.loop);
        spline.AddCurveAt(B, 1);
        ASSERT_EQ(spline.ControlPointCount(), 4) << name;
        ExpectNear(spline.Points[2], {4, 1, 0}, name + ": the first segment's second control point");
        // Written straight into the list, so nothing is tied at this moment; the next AddCurveAt
        // ties P4 to the moved point.
        spline.Points[2] = Q;
        spline.AddCurveAt(C, 2);
        ASSERT_EQ(spline.ControlPointCount(), 7) << name;
        // The mode given to ResetAt carries over to the joints that later curves add.
        EXPECT_EQ(spline.GetControlPointMode(6), row.mode) << name;
        ExpectNear(spline.Points[1], row.p1, name + ": P1");
        ExpectNear(spline.Points[4], row.p4, name + ": P4");
        ExpectNear(spline.Points[5], row.loop ? loopP5 : Vec3{2, 4, 0}, name + ": P5");
        ExpectNear(spline.Points[6], row.p6, name + ": P6");
    }
}

TEST_F(SplineTest, TheNormalIsAUnitPerpendicularInThePlaneOrZero) {
    // The difference (2, 0) turned a quarter to the left and brought to length 1 gives (0, 1);
    // swapping the two points would flip the sign.
    EXPECT_EQ(BezierSpline::GetNormal({3, 0, 0}, {1, 0, 0}), (Vec2{0, 1}));
    EXPECT_EQ(BezierSpline::GetNormal({1, 1, 0}, {1, 1, 0}), Vec2{});
    // A difference of about a millionth counts as no distance, so nearly equal points give zero
    // instead of a direction made of rounding noise.
    EXPECT_EQ(BezierSpline::GetNormal({1, 1, 0}, {1, 1.000001f, 0}), Vec2{});
    // Points apart in depth only would otherwise give an infinite normal.
    EXPECT_EQ(BezierSpline::GetNormal({1, 1, 5}, {1, 1, 0}), Vec2{});
}

class HoseTest : public testing_support::HeadlessEngine {
protected:
    // A hose under a moved and turned parent, its end on a tool; the points are world positions.
    template <class R = SubHoseRendererComponent>
    R& NewHose(bool isUsed = true, int pointsNum = 50) {
        GameObject& machine = Create("Machine");
        machine.GetTransform().SetPosition({10, 0, 0});
        machine.GetTransform().SetEulerAngles({0, 0, 30});
        GameObject& tool = Create("Tool");
        HoseLayout layout{{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
        layout.IsUsed = isUsed;
        layout.PointsNum = pointsNum;
        return BuildHose<R>(Engine(), machine.GetTransform(), layout, &tool.GetTransform());
    }
    static LineRenderer& Line(SubHoseRendererComponent& hose) { return *hose._line.Get(); }
    static Transform& End(SubHoseRendererComponent& hose) { return *hose._endPoint.Get(); }
};

TEST_F(HoseTest, OnlyAMovedEndRedrawsAndARedrawShowsTheLineWhateverSetStateSaid) {
    SubHoseRendererComponent& hose = NewHose();
    EXPECT_EQ(End(hose).Parent()->GetGameObject().Name(), "Tool");
    Step();  // a new end point counts as moved
    // 50 segments need 51 points, both ends included.
    ASSERT_EQ(Line(hose).PositionCount(), 51);
    EXPECT_TRUE(Line(hose).Enabled());
    EXPECT_FALSE(End(hose).HasChanged());

    hose.SetState(false);
    EXPECT_FALSE(Line(hose).Enabled());
    const std::vector<Vec3> drawn = Line(hose).GetPositions();
    // Start and anchors move without a redraw, each followed by a step of its own; the new places
    // show only once the end moves as well.
    hose._startPoint->SetPosition({-1, -1, 0});
    Step();
    hose._startAnchorPoint->SetPosition({-1, 3, 0});
    hose._endAnchorPoint->SetPosition({4, 3, 0});
    Step();
    EXPECT_EQ(Line(hose).GetPositions(), drawn);
    EXPECT_FALSE(Line(hose).Enabled());

    // Only the tool is moved: the end point rides along from (3, 0) to (5, 1), and a move
    // inherited from the parent counts as a change.
    End(hose).Parent()->SetPosition({2, 1, 0});
    Step();
    EXPECT_TRUE(Line(hose).Enabled());
    const std::vector<Vec3>& line = Line(hose).GetPositions();
    ASSERT_EQ(line.size(), 51u);
    const Vec3 p0{-1, -1, 0}, p1{-1, 3, 0}, p2{4, 3, 0}, p3{5, 1, 0};
    ExpectNear(line.front(), p0, "the first point");
    // Index 25 of 50 segments is t = 0.5, which puts the point at (1.625, 2.25).
    ExpectNear(line[25], (p0 + 3 * p1 + 3 * p2 + p3) / 8, "the middle point");
    ExpectNear(line.back(), p3, "the last point");
    EXPECT_FALSE(End(hose).HasChanged());
}

TEST_F(HoseTest, AHoseNotInUseStaysHiddenUntilItsEndMovesAndZeroSegmentsDrawOnePoint) {
    SubHoseRendererComponent& hose = NewHose(false, 0);
    // A new end point counts as moved and would draw on the first step, so the flag is cleared by
    // hand.
    End(hose).SetHasChanged(false);
    Step();
    EXPECT_FALSE(Line(hose).Enabled());
    EXPECT_EQ(Line(hose).PositionCount(), 0);
    // A request to show is refused while the hose is not in use; only the redraw below turns the
    // line on.
    hose.SetState(true);
    EXPECT_FALSE(Line(hose).Enabled());

    End(hose).SetPosition({6, 1, 0});
    Step();
    EXPECT_TRUE(Line(hose).Enabled());
    // With zero segments the single point is the hose's end, not its start at (0, 0).
    EXPECT_EQ(Line(hose).GetPositions(), (std::vector<Vec3>{{6, 1, 0}}));
}

TEST_F(HoseTest, TheVariantsDifferInTheirStartTheirDepthAndTheirRedrawOnActivation) {
    auto& plain = NewHose<SubHoseRendererComponent>(false);
    auto& scanner = NewHose<SubScaningHoseRenderer>(false);
    auto& two = NewHose<SubScaningHorseRendererTwo>(false);
    // The scanner's hose is drawn as soon as it is shown, at depth 20.
    EXPECT_EQ(Line(scanner).PositionCount(), 51);
    for (const Vec3& p : Line(scanner).GetPositions()) EXPECT_EQ(p.z, 20);
    EXPECT_EQ(Line(plain).PositionCount(), 0);
    // The casts give the braced list one common pointer type, without which the loop does not
    // compile.
    for (SubHoseRendererComponent* hose :
         {&plain, static_cast<SubHoseRendererComponent*>(&scanner), static_cast<SubHoseRendererComponent*>(&two)}) {
        End(*hose).SetHasChanged(false);
    }
    Step();
    EXPECT_FALSE(Line(plain).Enabled());
    EXPECT_FALSE(Line(scanner).Enabled());
    // The other two hide their lines on starting because they are not in use; this one leaves its
    // line as it was built.
    EXPECT_TRUE(Line(two).Enabled()) << "no SetState when it starts";

    // The start moves while the object is inactive and no step follows, so only the activation
    // itself can have drawn the new place.
    scanner.GetGameObject().SetActive(false);
    scanner._startPoint->SetPosition({1, -3, 0});
    scanner.GetGameObject().SetActive(true);
    ExpectNear(Line(scanner).GetPositions().front(), {1, -3, 20}, "redrawn on activation");
    EXPECT_FALSE(Line(scanner).Enabled()) << "drawing on activation does not show the line";
}

TEST_F(HoseTest, TheSwitchPartsShowTheirHosesByTheirOwnUseAndClearEmptiesTheLines) {
    SubHoseRendererComponent& hose = NewHose();
    SubHoseRendererComponent& ghostA = NewHose();
    SubHoseRendererComponent& ghostB = NewHose();
    // Draws and shows all three lines first, so that the later checks for hidden and empty lines
    // have something to undo.
    Step();
    GameObject& tool = Create("ToolComponent");
    SubHoseRender& part = AddHoseSwitch(tool, hose, false);
    EXPECT_EQ(part.Line.Get(), hose._line.Get());
    // The hose itself is in use; the part's own IsUsed of false decides here and hides the line.
    part.SetHose();
    EXPECT_FALSE(Line(hose).Enabled());
    part.IsUsed = true;
    Line(hose).SetEnabled(false);
    part.SetHose();
    EXPECT_TRUE(Line(hose).Enabled());
    part.Clear();
    EXPECT_EQ(Line(hose).PositionCount(), 0);

    auto& tutor = Create("Tutor").AddComponent<SubTutorHoseRender>();
    tutor._subHoseRenderer = {&ghostA, &ghostB};
    tutor.IsUsed = false;
    // The argument is an index into the list, and only that entry is switched: ghostB goes dark
    // because IsUsed is false, while ghostA stays shown from its redraw. Index 2 lies past the end
    // and throws.
    tutor.SetHose(1);
    EXPECT_TRUE(Line(ghostA).Enabled());
    EXPECT_FALSE(Line(ghostB).Enabled());
    EXPECT_THROW(tutor.SetHose(2), std::out_of_range);
    tutor.Clear();
    EXPECT_EQ(Line(ghostA).PositionCount(), 0);
    EXPECT_EQ(Line(ghostB).PositionCount(), 0);
}

}  // namespace
