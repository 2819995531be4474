#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

// One stage of an idle tutor, as the tutor declares it: the machine (IdleTutorComponent) arms, shows and stops
// the stage and calls these hooks at set points; a hook left empty is skipped. The hooks run on the tutor and may
// capture it.
struct TutorStage {
    // The first-time flag of the stage's step. The stage may speak only when the flag read 1 as it was armed.
    std::string Flag;
    // The hint line of every showing (when the stage may speak); none: the stage speaks for itself, with Voice.
    std::optional<VoiceKey> Voice;
    // Each showing first raises the stage's ghosts (renderer i to OrderItemMax + i, the line to OrderItemMax - 1);
    // off: the show raises what it demonstrates.
    bool RaiseGhosts = true;
    // A showing without a candidate is skipped: no hint, and the idle count starts again.
    bool NeedsCandidate = false;
    // How many ghosts the stage's record must have: the items the show hands the mover, or the highest ghost
    // index it picks plus one. Read by the scene rules.
    int Ghosts = 0;

    // Arming, before the flag is read: fetches the step component and the tools the stage drives and shows what
    // stays up for the whole step (a ghost hose). Gives the step component's OnComplete, which the machine then
    // assigns its stop handler to (replacing what was there); null when there is nothing to take over.
    std::function<std::function<void()>*()> Prepare;
    // Showing, first: collects what could be demonstrated and gives how many there are.
    std::function<int()> Candidates;
    // Showing, after the ghosts are raised: OnTutor of the tools the child could use.
    std::function<void()> Tutor;
    // Showing, after the hint line: places and starts the demonstration. Gets the candidate picked uniformly at
    // random, -1 when there are none.
    std::function<void(int pick)> Show;
    // Stopping, after the ghosts are lowered: OffTutor by the stage's rule and the stage's own parts stopped.
    std::function<void()> Release;
};

}  // namespace game
