/*
 * Plays the game by chance, one event per call of Play. Each event scans the screen, answers a
 * newly shown digit task or draws a kind of input the screen allows, sends it as script commands
 * through LiveGame, and samples the resulting state for coverage. Choices come from one generator
 * seeded from the game's seed. The methods return an empty string on success and the command's
 * problem otherwise.
 */
#include "support/RandomPlayer.h"

#include <cstdio>

#include "engine/Render/Screen.h"
#include "support/BackHome.h"
#include "support/LiveGame.h"
#include "support/PlayState.h"

namespace testing_support {

namespace {

constexpr const char* kStartButton = "GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton";
// Draws allowed for finding a playable kind before Choose settles for a blind tap.
constexpr int kDraws = 8;
// Keeps the player's choices apart from the game's own random draws, which the same seed drives.
constexpr uint64_t kPlayerStream = 0x9e3779b97f4a7c15ull;

}  // namespace

// Choose casts the drawn position in this list to a Kind, so the list and the enum must keep the
// same order.
RandomPlayer::RandomPlayer(LiveGame& game, PlayMix mix)
    : _game(game),
      _mix(mix),
      _random(game.Seed() ^ kPlayerStream),
      _kinds({mix.tapPoint, mix.tapControl, mix.tapTarget, mix.dragTargetToObject, mix.dragTargetToPoint,
              mix.dragPointToPoint, mix.dragControl, mix.holdPoint, mix.holdTarget, mix.backKey, mix.backTap,
              mix.doubleBack, mix.wait, mix.pauseResume}) {}

std::string RandomPlayer::Play() {
    ++_events;
    // Scanned anew for each event: the spots hold raw pointers, and an input may destroy the
    // objects behind them.
    LiveUi ui = LiveUi::Scan(_game.Driver());
    std::string problem;
    // Answering a task uses up the event; no other kind is drawn then.
    if (!AnswerNewTask(ui, problem)) {
        Kind kind = Choose(ui);
        problem = _mix.visitsOnly ? RunVisitsOnly(kind, ui) : Run(kind, ui);
    }
    _coverage.Sample(PlayState::Read(_game));
    return problem;
}

// A kind that needs something on the screen is drawn again while there is nothing of that sort, so the mix holds
// for what the screen offers; blind taps fill in when nothing else can be played.
RandomPlayer::Kind RandomPlayer::Choose(const LiveUi& ui) {
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        auto kind = static_cast<Kind>(_kinds(_random));
        if (Possible(kind, ui)) return kind;
    }
    return Kind::TapPoint;
}

bool RandomPlayer::Possible(Kind kind, const LiveUi& ui) const {
    switch (kind) {
        case Kind::TapControl:
        case Kind::DragControl:
            // The back button is itself one of the controls but has its own kinds, so one more is
            // needed: with it on screen, one control is too few and two are enough.
            return ui.controls.size() > (BackHome::Find(ui) ? 1u : 0u);
        case Kind::TapTarget:
        case Kind::DragTargetToObject:
        case Kind::DragTargetToPoint:
        case Kind::HoldTarget:
            return !ui.pointerTargets.empty();
        case Kind::BackTap:
        case Kind::DoubleBack:
            return BackHome::Find(ui) != nullptr;
        default:
            return true;
    }
}

// Kinds that cannot be played after all end in a blind tap, so an event sends some input in any
// case.
std::string RandomPlayer::Run(Kind kind, const LiveUi& ui) {
    switch (kind) {
        case Kind::TapControl:
        case Kind::DragControl:
            return OnControl(kind, ui);
        case Kind::TapTarget:
        case Kind::DragTargetToObject:
        case Kind::DragTargetToPoint:
        case Kind::HoldTarget:
            return OnTarget(kind, ui);
        case Kind::DragPointToPoint:
            Count("drag-point");
            return Drag(RandomPoint(), RandomPoint());
        case Kind::HoldPoint:
            Count("hold-point");
            return Hold(RandomPoint());
        case Kind::BackKey:
            Count("back-key");
            return _game.Do("key escape");
        case Kind::BackTap:
        case Kind::DoubleBack:
            // Back dereferences what Find returns, so it may only be called when the button is
            // there.
            if (BackHome::Find(ui)) return Back(kind == Kind::DoubleBack, ui);
            break;
        case Kind::Wait:
            return Wait();
        case Kind::PauseResume:
            return PauseResume();
        case Kind::TapPoint:
            break;
    }
    return TapPoint();
}

std::string RandomPlayer::OnControl(Kind kind, const LiveUi& ui) {
    // A named copy, because Pick returns a pointer into the vector it is given.
    std::vector<LiveUi::Spot> controls = ControlsBesidesBack(ui);
    const LiveUi::Spot* spot = Pick(controls);
    if (!spot) return TapPoint();
    if (kind == Kind::DragControl) {
        Count("drag-control");
        return Drag(spot->screen, RandomPoint());
    }
    Count("tap-control");
    // The path is read before the tap, which may destroy the object.
    _coverage.controls.insert(spot->object->Path());
    return Tap(*spot);
}

std::string RandomPlayer::OnTarget(Kind kind, const LiveUi& ui) {
    const LiveUi::Spot* spot = Pick(ui.pointerTargets);
    if (!spot) return TapPoint();
    _coverage.targets.insert(spot->object->Path());
    switch (kind) {
        case Kind::TapTarget:
            Count("tap-target");
            return Tap(*spot);
        case Kind::HoldTarget:
            Count("hold-target");
            return Hold(spot->screen);
        default:
            break;
    }
    // The pick may be the dragged object itself, since its collider is among the drop points too.
    const LiveUi::Spot* onto = kind == Kind::DragTargetToObject ? Pick(ui.dropPoints) : nullptr;
    Count(onto ? "drag-target-to-object" : "drag-target-to-point");
    return Drag(spot->screen, onto ? onto->screen : RandomPoint());
}

std::string RandomPlayer::TapPoint() {
    Count("tap-point");
    return TapAt(RandomPoint());
}

// At the main menu the drawn kind is ignored: the start button is tapped, or the game waits until
// it takes taps. Elsewhere the two kinds aimed at the back button become blind taps, so they do
// not cut the visit short.
std::string RandomPlayer::RunVisitsOnly(Kind kind, const LiveUi& ui) {
    if (PlayState::Read(_game).AtMainMenu()) {
        for (const LiveUi::Spot& spot : ui.controls) {
            if (spot.object->Path() == kStartButton) {
                Count("start");
                return Tap(spot);
            }
        }
        return Wait();
    }
    if (kind == Kind::BackTap || kind == Kind::DoubleBack) kind = Kind::TapPoint;
    return Run(kind, ui);
}

// Rolls once for each showing of a task. _shownTask remembers path and words, so a task left
// unanswered is not rolled for again at the next event. Once no task is on screen it is cleared,
// and the same words count as new when they come back. Only the first task is looked at.
bool RandomPlayer::AnswerNewTask(const LiveUi& ui, std::string& problem) {
    if (ui.digitTasks.empty()) {
        _shownTask.clear();
        return false;
    }
    const LiveUi::DigitTask& task = ui.digitTasks.front();
    std::string shown = task.text->Path() + " " + task.words;
    if (shown == _shownTask) return false;
    _shownTask = shown;
    ++_coverage.digitTasks;
    // A task without an answer is turned down before the draw and uses no random number. With
    // answerDigits at 0.25, a draw of 0.2 answers and one of 0.6 does not; 0 never answers.
    if (task.answer.empty() || std::uniform_real_distribution<double>(0, 1)(_random) >= _mix.answerDigits) return false;
    ++_coverage.digitAnswers;
    Count("answer-digits");
    _game.Note("The parent answers \"" + task.words + "\"");
    for (const LiveUi::Spot& spot : task.answer) {
        // After a failed tap the remaining digits are skipped, but the event still counts as an
        // answer.
        if (problem.empty()) problem = Tap(spot);
    }
    return true;
}

// Needs the back button in `ui`. A double-back returns no problem, whatever came of it.
std::string RandomPlayer::Back(bool twice, const LiveUi& ui) {
    _coverage.controls.insert(BackHome::Find(ui)->object->Path());
    if (!twice) {
        Count("back-tap");
        return _game.Do(std::string("tap ") + BackHome::kBackButton);
    }
    Count("double-back");
    BackHome::DoubleBack(_game);
    return {};
}

std::string RandomPlayer::Tap(const LiveUi::Spot& spot) {
    std::string path = spot.object->Path();
    // Several objects can share a path. The tap goes by path only if the driver finds this very
    // object there; otherwise it goes to the spot's screen point.
    if (_game.Driver().Find(path) == spot.object) return _game.Do("tap " + path);
    return TapAt(spot.screen);
}

std::string RandomPlayer::TapAt(engine::Vec2 screen) {
    return _game.Do("tap-at " + _game.WorldText(screen));
}

std::string RandomPlayer::Drag(engine::Vec2 from, engine::Vec2 to) {
    return _game.Do("drag-at " + _game.WorldText(from) + " " + _game.WorldText(to) + " " + Seconds(0.1, 0.6));
}

std::string RandomPlayer::Hold(engine::Vec2 at) {
    return _game.Do("hold-at " + _game.WorldText(at) + " " + Seconds(0.2, 1.5));
}

// Mostly short breaths between touches; now and then long enough for a station's idle hint.
std::string RandomPlayer::Wait() {
    Count("wait");
    // Of 100 waits, about 80 last up to 0.6 s, 17 up to 3 s and 3 up to 8 s.
    double roll = std::uniform_real_distribution<double>(0, 1)(_random);
    if (roll < 0.8) return _game.Do("wait " + Seconds(0.1, 0.6));
    if (roll < 0.97) return _game.Do("wait " + Seconds(0.6, 3));
    return _game.Do("wait " + Seconds(3, 8));
}

// One event made of three commands; a command that fails stops the ones after it.
std::string RandomPlayer::PauseResume() {
    Count("pause-resume");
    std::string problem = _game.Do("pause");
    if (problem.empty()) problem = _game.Do("wait " + Seconds(0.1, 2));
    if (problem.empty()) problem = _game.Do("resume");
    return problem;
}

// Points into `spots`, so the vector must outlive the result; null when it is empty.
const LiveUi::Spot* RandomPlayer::Pick(const std::vector<LiveUi::Spot>& spots) {
    if (spots.empty()) return nullptr;
    return &spots[std::uniform_int_distribution<size_t>(0, spots.size() - 1)(_random)];
}

std::vector<LiveUi::Spot> RandomPlayer::ControlsBesidesBack(const LiveUi& ui) const {
    std::vector<LiveUi::Spot> controls;
    const LiveUi::Spot* back = BackHome::Find(ui);
    for (const LiveUi::Spot& spot : ui.controls) {
        // Compares addresses, which works only because Find points into the same `ui.controls`.
        if (&spot != back) controls.push_back(spot);
    }
    return controls;
}

engine::Vec2 RandomPlayer::RandomPoint() {
    const engine::Screen& screen = engine::Screen::Of(_game.Engine());
    std::uniform_real_distribution<float> x(0, static_cast<float>(screen.PixelWidth()));
    std::uniform_real_distribution<float> y(0, static_cast<float>(screen.PixelHeight()));
    float px = x(_random);
    return {px, y(_random)};
}

// Draws a whole number of frames, both ends included, and prints it as seconds. With frames of
// 1/60 s, 0.1 to 0.6 becomes 6 to 36 frames, and a draw of 7 prints "0.12".
std::string RandomPlayer::Seconds(double min, double max) {
    double frame = _game.Engine().FrameTime();
    long from = std::lround(min / frame), to = std::lround(max / frame);
    long frames = std::uniform_int_distribution<long>(from, to)(_random);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(frames) * frame);
    return text;
}

}  // namespace testing_support
