#include <gtest/gtest.h>

#include <string>

#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

// One stage point at the origin and a spray collider that can be swept over it.
class FoamPoint : public testing_support::HeadlessEngine {
protected:
    FoamPoint() {
        GameObject& object = Create("Point");
        sr = &object.AddComponent<SpriteRenderer>();
        mask = &object.AddComponent<SpriteMask>();
        auto& trigger = object.AddComponent<CircleCollider2D>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.3f);
        point = &object.AddComponent<EFoamPointComponent>();
        point->Sr = sr;
        point->_mask = mask;
        mask->SetEnabled(false);
        GameObject& tool = Create("Spray");
        tool.GetTransform().SetPosition({5, 0, 0});
        auto& col = tool.AddComponent<CircleCollider2D>();
        col.SetIsTrigger(true);
        spray = &tool.AddComponent<BubblePistolCollider>();
        spray->_col = &col;
    }
    const Sprite* Picture(const char* name) { return SpriteCatalog::Of(Engine()).Get(name); }
    // Over the point for a few frames, then away again.
    void Sweep(PistolType kind) {
        spray->Type = kind;
        spray->GetTransform().SetPosition({0.1f, 0, 0});
        Step(2);
        spray->GetTransform().SetPosition({5, 0, 0});
        Step(2);
    }

    SpriteRenderer* sr;
    SpriteMask* mask;
    EFoamPointComponent* point;
    BubblePistolCollider* spray;
};

// A touch by kind, with the point's rinse report on or off, its brush reports stopped or not, and that kind
// already done: the look it takes and whether it reports. Every row starts from a prepared dirt-looking point.
TEST_F(FoamPoint, AContactActsByKindOncePerKind) {
    struct Row {
        PistolType kind;
        bool radiator;
        bool brushed;
        bool done;
        FoamType look;
        bool renderer;
        float alpha;
        bool mask;
        bool stain;
        int reports;
    };
    using enum PistolType;
    const Row rows[] = {
        {FoamPistol, false, false, false, FoamType::Bubble, true, 1, true, false, 1},
        {FoamPistol, false, false, true, FoamType::None, true, 1, false, false, 0},
        {WaterBrush, false, false, false, FoamType::Brush, true, 0.5f, false, true, 1},
        {WaterBrush, false, true, false, FoamType::Brush, true, 0.5f, false, true, 0},
        {WaterBrush, false, false, true, FoamType::None, true, 1, false, false, 0},
        {WaterPistol, false, false, false, FoamType::None, false, 0, false, false, 0},
        {WaterPistol, true, false, false, FoamType::None, false, 0, false, false, 1},
        {WaterPistol, true, false, true, FoamType::None, true, 1, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.kind) + (row.radiator ? " radiator" : "") + (row.brushed ? " brushed" : "") +
                     (row.done ? " done" : ""));
        point->SetVisuals(1.2f, Picture("wash_dirt"), true);
        mask->SetEnabled(false);
        int reports = 0;
        point->Init([&] { ++reports; }, Picture("wash_stain"));
        point->Radiator = row.radiator;
        if (row.brushed) point->Brush();
        if (row.done) point->StageComplete(static_cast<int>(row.kind), true);
        Sweep(row.kind);
        Sweep(row.kind);
        StepSeconds(0.25);
        EXPECT_EQ(point->FoamType, row.look);
        EXPECT_EQ(sr->Enabled(), row.renderer);
        if (row.renderer) {
            EXPECT_FLOAT_EQ(sr->GetColor().a, row.alpha);
        }
        EXPECT_EQ(mask->Enabled(), row.mask);
        EXPECT_EQ(sr->Sprite()->Name(), row.stain ? "wash_stain" : "wash_dirt");
        EXPECT_EQ(reports, row.reports);
        EXPECT_TRUE(point->IsStageComplete(row.kind));
        point->Clear();
        point->GetGameObject().SetActive(true);
    }
}

// The kinds are independent: a foamed point is soaped and rinsed in turn; a rinse clears in 0.2 s and switches the
// renderer off a frame later; the clean flag is what the microbes read.
TEST_F(FoamPoint, TheKindsFollowOneAnother) {
    point->SetVisuals(1, Picture("wash_foam"), false);
    EXPECT_FALSE(sr->Enabled());
    EXPECT_EQ(sr->GetColor(), EFoamPointComponent::ClearCol);
    EXPECT_EQ(point->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    Sweep(PistolType::FoamPistol);
    StepSeconds(0.1);
    EXPECT_TRUE(point->IsBubbleActivated());
    EXPECT_FLOAT_EQ(sr->GetColor().a, 1);
    Sweep(PistolType::WaterBrush);
    EXPECT_FLOAT_EQ(sr->GetColor().a, 0.5f);
    EXPECT_FALSE(point->Clean());
    spray->Type = PistolType::WaterPistol;
    spray->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(point->Clean());
    StepSeconds(0.18);
    EXPECT_TRUE(sr->Enabled());
    EXPECT_LT(sr->GetColor().a, 0.06f);
    Step(2);
    EXPECT_FALSE(sr->Enabled());
}

// Fades: a new one goes on from the colour reached; one whose target is (nearly) clear ends with the renderer off;
// on an inactive point the colour fade does nothing while the final look still takes its type and flag; the
// windshield's final look fades only the alpha up; a null stain picture keeps the earlier one.
TEST_F(FoamPoint, FadesAndFinalLooks) {
    point->SetVisuals(1, Picture("wash_foam"), true);
    point->ChangeColor(1, Color{1, 0, 0, 1});
    StepSeconds(0.5);
    Color halfway = sr->GetColor();
    EXPECT_NEAR(halfway.g, 0.5f, 0.05f);
    point->ChangeColor(1, Color{1, 1, 1, 1});
    EXPECT_NEAR(sr->GetColor().g, halfway.g, 0.02f) << "it goes on from the colour reached";
    StepSeconds(1.1);
    EXPECT_EQ(sr->GetColor(), Color::White());

    point->ChangeColor(0.1f, Color{1, 1, 1, 0.005f});
    StepSeconds(0.2);
    EXPECT_FALSE(sr->Enabled());

    point->SetVisuals(1, Picture("wash_foam"), true);
    point->GetGameObject().SetActive(false);
    point->ColorFade(FoamType::Brush, false);
    StepSeconds(0.6);
    EXPECT_EQ(sr->GetColor(), Color::White()) << "no fade on an inactive point";
    EXPECT_EQ(point->FoamType, FoamType::Brush);
    EXPECT_TRUE(point->IsStageComplete(PistolType::WaterBrush));

    point->GetGameObject().SetActive(true);
    point->SetVisuals(1, Picture("wash_foam"), false);
    point->ColorFade(FoamType::None, true);
    StepSeconds(0.6);
    EXPECT_TRUE(sr->Enabled());
    EXPECT_EQ(sr->GetColor(), Color::White()) << "with enable, only the alpha rises";
    EXPECT_TRUE(point->Clean());

    point->Init({}, Picture("wash_stain"));
    point->Init({}, nullptr);
    EXPECT_EQ(point->_stainSprite, Picture("wash_stain"));
}

}  // namespace
