/*
 * Gathers what a random game went through and prints it as text. Sample folds in one state after
 * each event, while the player adds events, controls and targets to the fields directly. Report
 * only reads, so it can be called at any point in a run.
 */
#include "support/PlayCoverage.h"

#include <algorithm>
#include <sstream>

namespace testing_support {

namespace {

// The set keeps its items sorted and unique, so equal coverage prints equal text.
std::string Join(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ", ";
        text += item;
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void PlayCoverage::Sample(const PlayState& state) {
    // The state carries running totals, so the highest is kept and not a sum: samples of 1, 1 and
    // 2 give 2.
    visitsStarted = std::max(visitsStarted, state.visitsStarted);
    wins = std::max(wins, state.wins);
    states.insert(state.Describe());
    if (!state.stage.empty()) stages.insert(state.stage);
    panels.insert(state.panels.begin(), state.panels.end());
}

std::string PlayCoverage::Report() const {
    std::ostringstream text;
    text << "events:";
    for (const auto& [kind, count] : events) text << " " << kind << " " << count;
    text << "\nvisits started " << visitsStarted << ", won " << wins;
    text << "\nstages: " << Join(stages);
    text << "\npanels: " << Join(panels);
    text << "\ndigit tasks shown " << digitTasks << ", answered " << digitAnswers;
    text << "\nhome checks " << homeChecks << " (blocked " << homeBlocked << ", double-backs cut short " << homeCutShort
         << "), by double-backs:";
    // Double-backs first, then checks: "1x4" means four home checks that needed one double-back
    // each.
    for (const auto& [backs, count] : homeByDoubleBacks) text << " " << backs << "x" << count;
    text << "\nhome from: " << Join(homeFrom);
    text << "\n"
         << states.size() << " distinct states, " << controls.size() << " controls and " << targets.size()
         << " world objects touched";
    text << "\ncontrols: " << Join(controls);
    text << "\nworld objects: " << Join(targets);
    return text.str();
}

}  // namespace testing_support
