#include <gtest/gtest.h>

#include "PaintScene.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/stations/bodywork/paint/PaintControllingScripts.h"
#include "game/stations/bodywork/paint/PaintWinParticlesComponent.h"

namespace paint_test {

using namespace game;

class PaintFinishTest : public PaintScene {};

// The finish the corrosion station borrows: the back button hides, the car's wash effect plays, and the step it
// is started in ends once its wait is over.
TEST_F(PaintFinishTest, TheFinishPlaysTheWashEffectAndEndsItsStepAfterItsWait) {
    Build();
    StartVisit();
    Step();
    StartOnDemand();
    WaitForCan();
    auto& finish = Component<PaintWinParticlesComponent>();
    ASSERT_NE(driver->Find("GameScene/Windows/Canvas/GameControls/BackButton"), nullptr);
    finish.ShowWinParticles();
    Step();
    EXPECT_EQ(driver->Find("GameScene/Windows/Canvas/GameControls/BackButton"), nullptr);
    const EffectFinal& wash = Car().GetEntityComponent<EEffectFinalComponent>()->Effect.front();
    ASSERT_FALSE(wash.Effects.empty());
    for (const auto& system : wash.Effects) EXPECT_TRUE(system->IsPlaying());
    int64_t started = Frame();
    ASSERT_TRUE(StepUntil([this] { return Station().CurrentStep() == 3; }, finish._winParticlesDuration + 0.1));
    EXPECT_NEAR(static_cast<double>(Frame() - started) * 0.02, finish._winParticlesDuration, 0.021);
}

// The stand-alone script cycles its particles through its colour pairs, wrapping round, from the entry it is set
// to; with no pairs it applies nothing.
TEST_F(PaintFinishTest, TheColourScriptCyclesThroughItsPairs) {
    engine::GameObject& object = Create("Spray");
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    auto& sub = Create("Sub", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
    auto& script = object.AddComponent<PaintControllingScripts>();
    script.PaitParticle.PaitParticle = &particles;
    script.PaitParticle.PaitParticleSub = &sub;
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    script.ListColorGradient = {{red, green}, {green, blue}, {blue, red}};
    script.count = 1;
    Step();
    EXPECT_EQ(particles.StartColor.min, green);
    EXPECT_EQ(sub.StartColor.min, blue);
    script.SetNextColor();
    EXPECT_EQ(particles.StartColor.min, blue);
    script.SetNextColor();
    EXPECT_EQ(particles.StartColor.min, red);
    EXPECT_EQ(sub.StartColor.min, green);

    auto& empty = Create("Empty").AddComponent<PaintControllingScripts>();
    Step();
    empty.SetNextColor();
    EXPECT_EQ(empty.count, 0);
}

}  // namespace paint_test
