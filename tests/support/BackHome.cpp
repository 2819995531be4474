#include "support/BackHome.h"

#include "support/LiveGame.h"
#include "support/PlayState.h"

namespace testing_support {

namespace {

constexpr double kLook = 0.2;
// The time a double-back takes to its second tap.
constexpr double kCutShort = 0.34;
// The end-of-visit curtain takes a little over a second; the car goes when it is down.
constexpr double kCurtainLimit = 10;

// Waits until the visit the double-back ended has lost its car.
void WaitForTheEnd(LiveGame& game) {
    for (double waited = 0; waited < kCurtainLimit && PlayState::Read(game).visitEnding; waited += kLook) {
        game.Do("wait 0.2");
    }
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
    while (true) {
        PlayState state = PlayState::Read(game);
        if (state.AtMainMenu()) {
            result.reached = true;
            return result;
        }
        if (state.blocked) {
            result.blocked = true;
            return result;
        }
        if (state.visitRunning && !state.visitEnding && Find(LiveUi::Scan(game.Driver()))) {
            if (result.doubleBacks == maxDoubleBacks) {
                result.failure = std::to_string(maxDoubleBacks) + " double-backs left the game at " + state.Describe();
                return result;
            }
            bool landed = DoubleBack(game);
            PlayState after = PlayState::Read(game);
            if (!landed || (after.visitRunning && !after.visitEnding)) {
                ++result.cutShort;
                waited += kCutShort;
                continue;
            }
            ++result.doubleBacks;
            WaitForTheEnd(game);
            waited = 0;
            continue;
        }
        if (waited >= patience) {
            result.failure = "no double-back ended the visit for " + std::to_string(static_cast<int>(patience)) +
                             " s (" + std::to_string(result.cutShort) + " cut short) at " + state.Describe();
            return result;
        }
        game.Do("wait 0.2");
        waited += kLook;
    }
}

}  // namespace testing_support
