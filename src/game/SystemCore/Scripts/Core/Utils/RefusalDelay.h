#pragma once

namespace game {

// A gate that a wrong answer shuts for a while, so that guessing costs time: 2 s after the first wrong answer,
// doubling with each further one up to 60 s (2, 4, 8, 16, 32, 60, 60, ...); a right answer starts the count
// again. Times are seconds on the caller's clock, which only has to run forward (the parental gate gives the
// engine's unscaled time).
class RefusalDelay {
public:
    static constexpr double FirstDelay = 2;
    static constexpr double LongestDelay = 60;

    // A wrong answer at `now`: the gate stays shut for the next delay from then. Gives that delay.
    double Refuse(double now);
    // A right answer: the next wrong answer costs FirstDelay again.
    void Reset();
    // Seconds from `now` until the gate may open again; 0 when it may open now.
    double Remaining(double now) const;
    bool IsRefusing(double now) const { return Remaining(now) > 0; }
    // The delay the next wrong answer brings.
    double NextDelay() const;
    int WrongAnswers() const { return _wrongAnswers; }

private:
    int _wrongAnswers = 0;
    double _shutUntil = 0;
    bool _shut = false;
};

}  // namespace game
