/*
 * Checks emission, ending and play state of a particle system in simulated time. Make() sets a
 * rate of 10 per second, a 0.5 s lifetime and no automatic start; tests change what they need
 * before calling Play() or Emit(). The expected particle counts follow from the seconds stepped.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::HeadlessEngine {
protected:
    ParticleSystem& Make(GameObject& go) {
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.PlayOnAwake = false;
        ps.StartLifetime = 0.5f;
        ps.RateOverTime = 10;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateInScaledTimeAndStopLetsParticlesFinish) {
    ParticleSystem& ps = Make(Create("Spray"));
    // Long enough that particles born in the first second are still alive at 2 s and gone at 7 s,
    // as the last of them ends by 6 s. The second stepped at time scale 0 adds nothing.
    ps.StartLifetime = 5;
    ps.Play();
    StepSeconds(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Engine().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Engine().SetTimeScale(1);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    StepSeconds(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    StepSeconds(5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, EmitSpawnsAtOnceAndClearRemoves) {
    ParticleSystem& ps = Make(Create("Burst"));
    ps.MaxParticles = 30;
    ps.Emit(50);
    EXPECT_EQ(ps.ParticleCount(), 30);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenButNotOnAnInactiveObject) {
    GameObject& parent = Create("Effect");
    ParticleSystem& ps = Make(parent);
    ParticleSystem& child = Make(Create("Sparks", &parent.GetTransform()));
    ps.Play();
    EXPECT_TRUE(child.IsPlaying());
    ps.Stop();
    parent.SetActive(false);
    ps.Play();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAfterItsDuration) {
    ParticleSystem& ps = Make(Create("Puff"));
    ps.Looping = false;
    ps.Duration = 0.3f;
    ps.StartColor = ParticleColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    ps.Play();
    StepSeconds(0.3);
    // 10 per second for 0.3 s.
    EXPECT_EQ(ps.ParticleCount(), 3);
    // Each colour is some blend of red and blue, r = 1 - t and b = t, so the sum is 1 for whatever
    // t was picked.
    for (const auto& p : ps.Particles()) EXPECT_FLOAT_EQ(p.color.r + p.color.b, 1);
    StepSeconds(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

}  // namespace
