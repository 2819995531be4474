#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DerustScene.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace paint_test {

using namespace game;

class RustMicrobeTest : public DerustScene {
protected:
    // The fixed-route derust station after a waiting stage, on a passenger car whose stains are `stains` spread-out
    // positions (or the car's own when 0), with `microbes` microbes; steps until they are awake.
    void Wake(int microbes, int stains = 10) {
        Build({"Waiting", "DerustModule"});
        StartVisit();
        Step();
        if (stains > 0) SpreadStains(stains);
        Microbes()._startMicrobesCount = microbes;
        Modules().NextStage();
        StepUntil([this] { return Grinding().CurrentStep() >= 4; }, 5);
    }
    DerustMicrobeComponent& Microbes() const { return Part<DerustMicrobeComponent>(); }
    std::vector<SubMicrobeComponent*> Living() const {
        std::vector<SubMicrobeComponent*> list;
        for (const auto& ref : Microbes().Microbes()) {
            if (ref.Get()) list.push_back(ref.Get());
        }
        return list;
    }
    int Squeaks(int64_t since) const {
        int count = 0;
        for (const std::string& clip : Started(AudioSourceType::Effects, since)) {
            if (clip.rfind("Microb_", 0) == 0) ++count;
        }
        return count;
    }
};

// With a start count of 3 the first two deaths are replaced and the third is not; from then on every death is,
// two remaining. A start count of 2 stays at 2, and 1 at 1. A death is counted when it has played.
TEST_F(RustMicrobeTest, ThePopulationSettlesAtTwoOrStaysAtOne) {
    struct Row {
        int start;
        std::vector<int> afterEachDeath;
    };
    for (const Row& row : {Row{3, {3, 3, 2, 2, 2}}, Row{2, {2, 2, 2}}, Row{1, {1, 1, 1}}}) {
        SCOPED_TRACE(row.start);
        Wake(row.start);
        ASSERT_EQ(Living().size(), static_cast<size_t>(row.start));
        std::vector<int> counts;
        for (size_t death = 0; death < row.afterEachDeath.size(); ++death) {
            size_t before = Living().size();
            Living().front()->Kill();
            StepSeconds(0.5);
            EXPECT_EQ(Living().size(), before) << "a dying microbe still counts";
            StepSeconds(1.1);
            counts.push_back(static_cast<int>(Living().size()));
        }
        EXPECT_EQ(counts, row.afterEachDeath);
        EXPECT_GE(Microbes().Quota(), 1);
        TearDown();
        Restart();
    }
}

// As many microbes as stains put one on every stain; more than there are stains is refused and the station stays
// at that step.
TEST_F(RustMicrobeTest, EveryStainCanTakeAMicrobeAndNoMoreAreMade) {
    Build({"Waiting", "DerustModule"});
    StartVisit();
    Step();
    SpreadStains(6);
    Microbes()._startMicrobesCount = 6;
    Modules().NextStage();
    StepUntil([this] { return Grinding().CurrentStep() >= 2; }, 5);
    ASSERT_EQ(Living().size(), 6u);
    std::vector<SubMicrobeComponent*> living = Living();
    for (const auto& ref : *RustLayer().RustPoints) {
        engine::Vec3 stain = ref->GetTransform().Position();
        auto on = std::count_if(living.begin(), living.end(), [stain](SubMicrobeComponent* m) {
            engine::Vec3 d = m->GetTransform().Position() - stain;
            return d.x * d.x + d.y * d.y < 1e-6f;
        });
        EXPECT_EQ(on, 1);
    }

    TearDown();
    Restart();
    Build({"Waiting", "DerustModule"});
    StartVisit();
    Step();
    SpreadStains(6);
    Microbes()._startMicrobesCount = 7;
    Modules().NextStage();
    std::string refused;
    try {
        StepUntil([this] { return Grinding().IsInitialize; }, 5);
    } catch (const std::runtime_error& e) {
        refused = e.what();
    }
    EXPECT_EQ(refused, "Can't spawn that much of microbes");
    EXPECT_TRUE(Living().empty());
    EXPECT_EQ(Grinding().CurrentStep(), 1);
}

// The fright plays at double size above everything; the burst comes 0.85 s before its end (1.1 s for the second
// skin) and the microbe goes when the fright ends. A second Kill squeaks again, but the microbe goes once and is
// replaced once.
TEST_F(RustMicrobeTest, DeathsBurstByTheirSkinAndASecondKillOnlySqueaks) {
    Wake(20, 20);
    std::map<SubMicrobeComponent*, int> skins;
    for (SubMicrobeComponent* microbe : Living()) {
        skins[microbe] = microbe->ScaredAnimationId();
        microbe->_onCollideToolParticle->GetGameObject().SetActive(true);
        microbe->Kill();
    }
    ASSERT_TRUE(std::any_of(skins.begin(), skins.end(), [](const auto& s) { return s.second == 1; }));
    ASSERT_TRUE(std::any_of(skins.begin(), skins.end(), [](const auto& s) { return s.second != 1; }));
    std::map<SubMicrobeComponent*, double> burstAt;
    double start = Now();
    while (Now() - start < 1.0) {
        Step();
        for (auto& [microbe, skin] : skins) {
            if (!burstAt.contains(microbe) && microbe->_onCollideToolParticle->IsPlaying())
                burstAt[microbe] = Now() - start;
        }
    }
    for (auto& [microbe, skin] : skins) {
        SCOPED_TRACE(skin);
        EXPECT_NEAR(burstAt[microbe], skin == 1 ? 1.5 - 1.1 : 1.5 - 0.85, 0.021);
        EXPECT_NEAR(microbe->GetTransform().LocalScale().x, 2, 1e-4);
    }

    TearDown();
    Restart();
    Wake(2);
    SubMicrobeComponent& twice = *Living().front();
    int64_t before = Frame();
    twice.Kill();
    Step(5);
    twice.Kill();
    EXPECT_EQ(Squeaks(before), 2);
    StepSeconds(1.6);
    EXPECT_EQ(Living().size(), 2u) << "one death, one replacement";
    EXPECT_EQ(Microbes().Quota(), 1);
}

// A microbe whose only rusty stain is the one it reached last does not look for ever: it bobs there and tries again
// a moment later, and crawls off once another stain is rusty again.
TEST_F(RustMicrobeTest, WithOnlyItsLastStainLeftAMicrobeWaitsAndBobs) {
    Build({"Waiting", "DerustModule"});
    StartVisit();
    Step();
    auto& calculator = *Car().GetEntityComponent<ERustPointCalculatorComponent>();
    calculator.RustPoints = {{-0.8f, 0.3f, 0}, {0.8f, 0.3f, 0}};
    Microbes()._startMicrobesCount = 1;
    Modules().NextStage();
    StepUntil([this] { return Grinding().CurrentStep() >= 2; }, 5);
    SubRustPointComponent& far = *(*RustLayer().RustPoints)[1].Get();
    far.SetActiveState(false);
    StepUntil([this] { return Grinding().CurrentStep() >= 4; }, 5);
    SubMicrobeComponent& microbe = *Living().front();
    float home = (*RustLayer().RustPoints)[0]->GetTransform().Position().x;
    StepSeconds(3);
    EXPECT_NEAR(microbe.GetTransform().Position().x, home, 1e-3);
    float y = microbe.GetTransform().Position().y;
    StepSeconds(0.3);
    EXPECT_NE(microbe.GetTransform().Position().y, y) << "it keeps bobbing";
    far.SetActiveState(true);
    float reached = home;
    for (double t = 0; t < 0.5 + 1.6 / microbe._speed + 0.1; t += 0.02) {
        Step();
        reached = std::max(reached, microbe.GetTransform().Position().x);
    }
    EXPECT_NEAR(reached, far.GetTransform().Position().x, 0.021);
}

// A microbe crawling towards a stain beyond the body's edge turns back by 2 units once it has left the body's
// outline, and so never gets there.
TEST_F(RustMicrobeTest, AMicrobeThatLeavesTheBodyStepsBack) {
    Build({"Waiting", "DerustModule"});
    StartVisit();
    Step();
    auto& calculator = *Car().GetEntityComponent<ERustPointCalculatorComponent>();
    calculator.RustPoints = {{-0.8f, 0.3f, 0}, {-0.4f, 0.3f, 0}};
    Microbes()._startMicrobesCount = 1;
    Modules().NextStage();
    StepUntil([this] { return Grinding().CurrentStep() >= 4; }, 5);
    SubMicrobeComponent& microbe = *Living().front();
    float edge = Microbes().BodyCollider()->Bounds().Max().x;
    SubRustPointComponent* beyond = nullptr;
    for (const auto& ref : *RustLayer().RustPoints) {
        engine::Vec3 d = ref->GetTransform().Position() - microbe.GetTransform().Position();
        if (d.x * d.x + d.y * d.y > 1e-4f) beyond = ref.Get();
    }
    ASSERT_NE(beyond, nullptr);
    beyond->GetTransform().SetPosition({edge + 2, beyond->GetTransform().Position().y, 0});
    float furthest = -1000, lastTurn = 0;
    float previous = microbe.GetTransform().Position().x;
    bool turned = false;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        float x = microbe.GetTransform().Position().x;
        furthest = std::max(furthest, x);
        if (x < previous - 1e-5f && furthest > edge - 0.5f) {
            turned = true;
            lastTurn = furthest;
        }
        previous = x;
    }
    EXPECT_TRUE(turned);
    EXPECT_LT(furthest, edge + 0.5f) << "it never reaches the stain beyond the edge";
    EXPECT_GT(lastTurn, edge - 0.5f);
}

}  // namespace paint_test
