#include <gtest/gtest.h>

#include "game/SystemCore/Scripts/Core/Utils/RefusalDelay.h"

using game::RefusalDelay;

namespace {

// The delay table: the n-th wrong answer in a row shuts the gate for 2 s doubled n - 1 times, at most 60 s.
TEST(RefusalDelay, EachWrongAnswerInARowDoublesTheWaitUpToAMinute) {
    const double table[] = {2, 4, 8, 16, 32, 60, 60, 60, 60, 60};
    RefusalDelay delay;
    double now = 100;
    EXPECT_FALSE(delay.IsRefusing(now));
    for (double expected : table) {
        SCOPED_TRACE(delay.WrongAnswers() + 1);
        EXPECT_EQ(delay.NextDelay(), expected);
        EXPECT_EQ(delay.Refuse(now), expected);
        EXPECT_EQ(delay.Remaining(now), expected);
        EXPECT_TRUE(delay.IsRefusing(now + expected - 0.01));
        EXPECT_FALSE(delay.IsRefusing(now + expected));
        now += expected + 5;
    }
    for (int i = 0; i < 1000; ++i) delay.Refuse(now);
    EXPECT_EQ(delay.NextDelay(), 60) << "a long run of wrong answers stays at the longest wait";
}

// A right answer starts the count again; a wrong answer during a wait starts a longer wait from then.
TEST(RefusalDelay, APassResetsTheCountAndAWrongAnswerWhileWaitingWaitsLonger) {
    RefusalDelay delay;
    delay.Refuse(0);
    delay.Refuse(1);
    EXPECT_EQ(delay.Remaining(1), 4);
    delay.Reset();
    EXPECT_FALSE(delay.IsRefusing(1));
    EXPECT_EQ(delay.WrongAnswers(), 0);
    EXPECT_EQ(delay.Refuse(10), 2);
}

}  // namespace
