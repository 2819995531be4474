/*
 * Tests the seeded and the scripted random source, then the static Random calls that game code
 * uses. The seeded source is judged by properties over many draws, since no exact numbers are
 * fixed here; the scripted one is judged by exact results and by the calls it refuses. The
 * RandomStreams tests run in the headless engine, where a result queued through
 * services.ScriptRandom() comes back from Random::Range or Random::Value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/Services/Random.h"
#include "engine/Services/RandomService.h"
#include "engine/Services/ScriptedRandom.h"
#include "engine/Services/SeededRandom.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

TEST(SeededRandom, RangesKeepToTheirBounds) {
    SeededRandom random(7);
    std::set<int> ints;
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 4000; ++i) {
        int v = random.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4) << "the upper bound of an integer range is excluded";
        ints.insert(v);
        float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // The grid has 2^24 steps, so the ends come up in a few thousand draws only by luck; look for near-ends.
        sawLow = sawLow || u < 0.001f;
        sawHigh = sawHigh || u > 0.999f;
    }
    // Equality of the sets shows that 3, the highest allowed value, does come up, and not just
    // that 4 never does.
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed integer range gives its first argument back.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The widest range spans more than an int can hold (UBSan would catch an overflow).
    EXPECT_LT(random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    float reversed = random.Range(3.0f, 1.0f);
    EXPECT_TRUE(reversed >= 1.0f && reversed <= 3.0f);
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // Two seeds may agree on single draws, so one difference in 50 is enough.
        differs = differs || va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, RotationsAreUnitAndSpreadOverZ) {
    SeededRandom random(3);
    int quadrants[4] = {};
    for (int i = 0; i < 400; ++i) {
        Quat q = random.Rotation();
        ASSERT_NEAR(Quat::Dot(q, q), 1.0f, 1e-4f);
        // 200 degrees gives 2.22, cut to quadrant 2; % 4 folds 360 itself back to 0. The index
        // relies on ToEuler giving z from 0 up.
        quadrants[static_cast<int>(q.ToEuler().z / 90.0f) % 4]++;
    }
    // An even spread puts 100 of the 400 in each quadrant; 60 leaves room for chance.
    for (int n : quadrants) EXPECT_GT(n, 60);
}

TEST(ScriptedRandom, GivesTheScriptedResultsInOrder) {
    ScriptedRandom random;
    Quat turn = Quat::FromEuler(0, 0, 90);
    random.QueueInt(3).QueueFloat(0.25f).QueueValue(1.0f).QueueRotation(turn);
    EXPECT_EQ(random.Range(0, 4), 3);
    EXPECT_EQ(random.Range(0.0f, 0.5f), 0.25f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Rotation(), turn);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(ScriptedRandom, RefusesAResultOutsideTheCallsRangeAWrongKindOrAnEmptyQueue) {
    struct Row {
        const char* name;
        std::function<void(ScriptedRandom&)> script;
        std::function<void(ScriptedRandom&)> call;
    };
    const Row rows[] = {
        {"upper bound of an int range", [](auto& r) { r.QueueInt(4); }, [](auto& r) { r.Range(0, 4); }},
        {"below an int range", [](auto& r) { r.QueueInt(-1); }, [](auto& r) { r.Range(0, 4); }},
        {"above a float range", [](auto& r) { r.QueueFloat(2.5f); }, [](auto& r) { r.Range(0.0f, 2.0f); }},
        {"a value above 1", [](auto& r) { r.QueueValue(1.01f); }, [](auto& r) { r.Value(); }},
        {"not a unit rotation",
         [](auto& r) {
             r.QueueRotation({0, 0, 0, 2});
         },
         [](auto& r) { r.Rotation(); }},
        {"an int for a float call", [](auto& r) { r.QueueInt(1); }, [](auto& r) { r.Range(0.0f, 2.0f); }},
        {"nothing queued", [](auto&) {}, [](auto& r) { r.Value(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        // Runs outside EXPECT_THROW: queueing a bad result must succeed, and the refusal comes at
        // the draw.
        row.script(random);
        EXPECT_THROW(row.call(random), ScriptedRandomError);
    }
}

TEST(ScriptedRandom, AnEmptyIntRangeTakesNothingFromTheScript) {
    ScriptedRandom random;
    random.QueueInt(2);
    // The range [7, 7) has one possible answer, so the queued 2 must still be there for the next
    // call.
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(0, 3), 2);
}

class RandomStreams : public testing_support::HeadlessEngine {};

TEST_F(RandomStreams, EffectsDrawsNeverConsumeTheGameplayScript) {
    services.ScriptRandom().QueueInt(1).QueueValue(0.5f);
    // If these draws used the script, the first would meet an int queued where it wants a float
    // and throw.
    for (int i = 0; i < 10; ++i) Random::Effects().Range(0.0f, 360.0f);
    EXPECT_EQ(Random::Range(0, 2), 1);
    EXPECT_EQ(Random::Value(), 0.5f);
}

TEST_F(RandomStreams, AScriptedResultOutOfRangeFailsTheCallingCallback) {
    services.ScriptRandom().QueueInt(9);
    struct Picker : Component {
        void Update() override { Random::Range(0, 4); }
    };
    Create("picker").AddComponent<Picker>();
    // 9 lies outside [0, 4), and the exception passes from Update through Step to the test.
    EXPECT_THROW(Step(), ScriptedRandomError);
}

TEST_F(RandomStreams, SeedingLogsTheSeedOnce) {
    auto& random = Engine().Get<RandomService>();
    random.Seed(99);
    int first = Random::Range(0, 1000000);
    // Seeding again with the same number restarts the sequence but adds no second log line.
    random.Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(log.Count("Random seed 99"), 1);
}

}  // namespace
