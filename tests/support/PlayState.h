#pragma once

#include <string>
#include <vector>

namespace testing_support {

class LiveGame;

// Where the game stands, read from its systems and panels between two inputs.
struct PlayState {
    // The window system's current screen (MainWindow, GameWindow, LoadWindow, ...); empty before the game scene.
    std::string screen;
    // The object of the current stage or station while a visit runs, else empty; and of the first stage, which a
    // visit left during it ends at the main menu.
    std::string stage;
    std::string firstStage;
    // The panels open over the screen: "gate", "settings", "rate-us", "timer settings", "timer running", "block",
    // "captcha".
    std::vector<std::string> panels;
    bool visitRunning = false;
    // From the back button's second tap (or the end of the last stage) until the car is gone.
    bool visitEnding = false;
    // Visits started and won on this install ("StartsGlobal", "FinishGlobal").
    int visitsStarted = 0;
    int wins = 0;
    // The parental timer blocks the game, its block layer shown or not (the captcha hides it while it is open).
    bool blocked = false;

    // The main menu shows and no visit runs.
    bool AtMainMenu() const { return screen == "MainWindow" && !visitRunning; }
    bool HasPanel(const std::string& panel) const;
    // "GameWindow ClientArrivalModule", "MainWindow + gate", ...
    std::string Describe() const;

    static PlayState Read(LiveGame& game);
};

}  // namespace testing_support
