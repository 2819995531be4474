#pragma once

#include <string>

#include "support/LiveUi.h"
#include "support/PlayState.h"

namespace testing_support {

class LiveGame;

// The back button as a player uses it to leave a visit: two quick taps whenever it shows while a visit runs,
// waiting while it is hidden, until the main menu shows. A double-back during the scanning stage, a station, the win
// or the departure starts the next client; one during the arrival ends at the main menu.
class BackHome {
public:
    static constexpr const char* kBackButton = "GameScene/Windows/Canvas/GameControls/BackButton";

    struct Result {
        bool reached = false;  // the main menu shows
        // The parental timer's block covers the screen, so no button can be reached: nothing was tried.
        bool blocked = false;
        // Double-backs that ended a visit, and those that did not: the button gone before the second tap, or not
        // armed by the first.
        int doubleBacks = 0;
        int cutShort = 0;
        std::string failure;  // why the menu was not reached
    };

    // At most `maxDoubleBacks` double-backs, each checked for where it leads; gives up when no double-back can end
    // the visit for `patience` seconds of game time while the menu does not show.
    static Result Go(LiveGame& game, int maxDoubleBacks = 2, double patience = 60);
    // Two taps on the back button, 0.3 s apart: well within the time one tap keeps it armed. The second tap is
    // left out when the button has gone in between (a stage hides it at set moments); false then.
    static bool DoubleBack(LiveGame& game);
    // The back button when a tap would reach it; valid as long as the scan's pointers.
    static const LiveUi::Spot* Find(const LiveUi& ui);

private:
    // A double-back from `before`; false when it was cut short. One that ended the visit must lead to the main
    // menu when it was left during the first stage, else to the next client; `result` records a failure.
    static bool Leave(LiveGame& game, const PlayState& before, Result& result);
};

}  // namespace testing_support
