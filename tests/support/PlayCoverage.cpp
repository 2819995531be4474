#include "support/PlayCoverage.h"

#include <algorithm>

namespace testing_support {

namespace {

std::string Join(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

}  // namespace

void PlayCoverage::Sample(const PlayState& state) {
    visitsStarted = std::max(visitsStarted, state.visitsStarted);
    wins = std::max(wins, state.wins);
    states.insert(state.Describe());
    if (!state.stage.empty()) stages.insert(state.stage);
    panels.insert(state.panels.begin(), state.panels.end());
}

std::string PlayCoverage::Report() const {
    std::string text = "events:";
    for (const auto& [kind, count] : events) text += " " + kind + " " + std::to_string(count);
    text += "\nvisits started " + std::to_string(visitsStarted) + ", won " + std::to_string(wins);
    text += "\nstages: " + Join(stages);
    text += "\npanels: " + Join(panels);
    text += "\ndigit tasks shown " + std::to_string(digitTasks) + ", answered " + std::to_string(digitAnswers);
    text += "\nhome checks " + std::to_string(homeChecks) + " (blocked " + std::to_string(homeBlocked) +
            "), by double-backs:";
    for (const auto& [backs, count] : homeByDoubleBacks)
        text += " " + std::to_string(backs) + "x" + std::to_string(count);
    text += "\n" + std::to_string(states.size()) + " distinct states, " + std::to_string(controls.size()) +
            " controls and " + std::to_string(targets.size()) + " world objects touched";
    text += "\ncontrols: " + Join(controls);
    return text;
}

}  // namespace testing_support
