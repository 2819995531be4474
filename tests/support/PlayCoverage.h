#pragma once

#include <map>
#include <set>
#include <string>

#include "support/PlayState.h"

namespace testing_support {

// What a played game went through: the events played, the screens, panels and stages it showed, the controls and
// world objects it touched, the visits it started and won, and how the back button led home.
struct PlayCoverage {
    std::map<std::string, int> events;
    std::set<std::string> states;
    std::set<std::string> stages;
    std::set<std::string> panels;
    std::set<std::string> controls;
    std::set<std::string> targets;
    int visitsStarted = 0;
    int wins = 0;
    int digitTasks = 0;
    int digitAnswers = 0;
    int homeChecks = 0;
    int homeBlocked = 0;
    // Double-backs that did not end a visit: a stage hid the button between the two taps.
    int homeCutShort = 0;
    // Home checks by the double-backs they needed, and the states they started from.
    std::map<int, int> homeByDoubleBacks;
    std::set<std::string> homeFrom;

    // Takes the state after an event.
    void Sample(const PlayState& state);
    // Several lines, for the test's output.
    std::string Report() const;
};

}  // namespace testing_support
