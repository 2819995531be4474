#include "support/BackHome.h"

#include "support/LiveGame.h"
#include "support/PlayState.h"

namespace testing_support {

namespace {

constexpr double kLook = 0.2;
// The time a double-back takes to its second tap.
constexpr double kCutShort = 0.34;
// The end-of-visit curtain takes a little over a second, and the next client comes a second after it.
constexpr double kCurtainLimit = 10;

// Waits until the visit the double-back ended has lost its car, then for what follows it: the next client, or the
// main menu. The state it came to.
PlayState WaitForWhatFollows(LiveGame& game) {
    PlayState state = PlayState::Read(game);
    for (double waited = 0;
         waited < kCurtainLimit && !state.AtMainMenu() && !(state.visitRunning && !state.visitEnding);
         waited += kLook) {
        game.Do("wait 0.2");
        state = PlayState::Read(game);
    }
    return state;
}

}  // namespace

const LiveUi::Spot* BackHome::Find(const LiveUi& ui) {
    for (const LiveUi::Spot& spot : ui.controls) {
        if (spot.object->Path() == kBackButton) return &spot;
    }
    return nullptr;
}

bool BackHome::DoubleBack(LiveGame& game) {
    game.Do(std::string("tap ") + kBackButton);
    game.Do("wait 0.3");
    if (!Find(LiveUi::Scan(game.Driver()))) return false;
    game.Do(std::string("tap ") + kBackButton);
    return true;
}

BackHome::Result BackHome::Go(LiveGame& game, int maxDoubleBacks, double patience) {
    Result result;
    double waited = 0;
    while (result.failure.empty()) {
        PlayState state = PlayState::Read(game);
        result.reached = state.AtMainMenu();
        result.blocked = state.blocked;
        if (result.reached || result.blocked) break;
        if (state.visitRunning && !state.visitEnding && Find(LiveUi::Scan(game.Driver()))) {
            if (result.doubleBacks == maxDoubleBacks) {
                result.failure = std::to_string(maxDoubleBacks) + " double-backs left the game at " + state.Describe();
                break;
            }
            waited = Leave(game, state, result) ? 0 : waited + kCutShort;
            continue;
        }
        if (waited >= patience) {
            result.failure = "no double-back ended the visit for " + std::to_string(static_cast<int>(patience)) +
                             " s (" + std::to_string(result.cutShort) + " cut short) at " + state.Describe();
            break;
        }
        game.Do("wait 0.2");
        waited += kLook;
    }
    return result;
}

bool BackHome::Leave(LiveGame& game, const PlayState& before, Result& result) {
    bool landed = DoubleBack(game);
    PlayState after = PlayState::Read(game);
    if (!landed || (after.visitRunning && !after.visitEnding)) {
        ++result.cutShort;
        return false;
    }
    ++result.doubleBacks;
    PlayState next = WaitForWhatFollows(game);
    bool fromFirstStage = before.stage == before.firstStage;
    if (fromFirstStage != next.AtMainMenu()) {
        result.failure = "a double-back during " + before.Describe() + " led to " + next.Describe() + ", not to " +
                         (fromFirstStage ? "the main menu" : "the next client");
    }
    return true;
}

}  // namespace testing_support
