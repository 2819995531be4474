#pragma once

#include <random>
#include <string>

#include "engine/Core/Vec.h"
#include "support/LiveUi.h"
#include "support/PlayCoverage.h"

namespace testing_support {

class LiveGame;

// How often a random player plays each kind of event (weights of any scale), and how it treats the parents'
// digit tasks. The defaults mix blind touches with touches on what is really there, so visits progress: taps on
// controls and world objects, drags from world objects onto other objects, holds on them, waits long enough for
// idle hints, and now and then the back key, the back button and a pause.
struct PlayMix {
    double tapPoint = 20;
    double tapControl = 16;
    double tapTarget = 14;
    double dragTargetToObject = 14;
    double dragTargetToPoint = 4;
    double dragPointToPoint = 5;
    double dragControl = 2;
    double holdPoint = 3;
    double holdTarget = 5;
    double backKey = 2;
    double backTap = 1;
    double doubleBack = 0.15;
    double wait = 8;
    double pauseResume = 0.3;
    // The chance that a digit task is answered right when it shows; otherwise it meets the random events.
    double answerDigits = 0.5;
    // Visits only: at the main menu the start button is the only control tapped, and the back button is left to
    // the caller.
    bool visitsOnly = false;
};

// Plays random events on a live game, each chosen from the mix and aimed at what the screen shows at that moment,
// so whatever later stations put on the screen is reached without a list of them.
class RandomPlayer {
public:
    RandomPlayer(LiveGame& game, PlayMix mix = {});

    // One event. Empty, or why the game refused a command the player built from the live screen.
    std::string Play();
    int Events() const { return _events; }
    PlayCoverage& Coverage() { return _coverage; }

private:
    enum class Kind : int {
        TapPoint,
        TapControl,
        TapTarget,
        DragTargetToObject,
        DragTargetToPoint,
        DragPointToPoint,
        DragControl,
        HoldPoint,
        HoldTarget,
        BackKey,
        BackTap,
        DoubleBack,
        Wait,
        PauseResume,
    };

    Kind Choose(const LiveUi& ui);
    bool Possible(Kind kind, const LiveUi& ui) const;
    std::string Run(Kind kind, const LiveUi& ui);
    std::string RunVisitsOnly(Kind kind, const LiveUi& ui);
    std::string OnControl(Kind kind, const LiveUi& ui);
    std::string OnTarget(Kind kind, const LiveUi& ui);
    std::string TapPoint();
    // Answers a digit task that has just shown, when the dice say so; false when there is nothing to answer.
    bool AnswerNewTask(const LiveUi& ui, std::string& problem);

    std::string Tap(const LiveUi::Spot& spot);
    std::string TapAt(engine::Vec2 screen);
    std::string Drag(engine::Vec2 from, engine::Vec2 to);
    std::string Hold(engine::Vec2 at);
    std::string Wait();
    std::string PauseResume();
    std::string Back(bool twice, const LiveUi& ui);

    const LiveUi::Spot* Pick(const std::vector<LiveUi::Spot>& spots);
    std::vector<LiveUi::Spot> ControlsBesidesBack(const LiveUi& ui) const;
    engine::Vec2 RandomPoint();
    // A duration of whole frames between the two bounds, as script text.
    std::string Seconds(double min, double max);
    void Count(const char* kind) { ++_coverage.events[kind]; }

    LiveGame& _game;
    PlayMix _mix;
    std::mt19937_64 _random;
    std::discrete_distribution<int> _kinds;
    PlayCoverage _coverage;
    // The digit task on screen at the last event, so a new opening is told from one already met.
    std::string _shownTask;
    int _events = 0;
};

}  // namespace testing_support
