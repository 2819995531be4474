#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Input/Key.h"

namespace engine {

enum class ScriptOp {
    Wait,
    Tap,
    TapAt,
    Drag,
    DragAt,
    DragPath,
    Hold,
    HoldAt,
    Key,
    Pause,
    Resume,
    ExpectLog,
    ExpectNoLog,
    Screenshot,
    SetClock,
    Kill,
    ExpectText,
};

struct ScriptCommand {
    int line = 0;
    ScriptOp op = ScriptOp::Wait;
    std::string path;             // tap, drag (from), hold, expect-text
    std::string target;           // drag (to)
    std::string text;             // expect-log, expect-no-log, screenshot, expect-text
    Vec2 from, to;                // tap-at and hold-at (from), drag-at
    double seconds = 0;           // wait, drag, drag-at, hold, hold-at, set-clock; drag-path's move
    double hold = 0;              // drag-path
    std::vector<DragStop> stops;  // drag-path
    engine::Key key = engine::Key::Escape;
};

// A headless script: one command a line, blank lines and lines starting with '#' ignored.
//
//   wait SECONDS                  tap PATH                      tap-at X Y
//   drag PATH to PATH [SECONDS]   drag-at X1 Y1 X2 Y2 [SECONDS] hold PATH SECONDS
//   hold-at X Y SECONDS           key NAME                      pause
//   resume                        expect-log TEXT               expect-no-log TEXT
//   screenshot FILE               set-clock SECONDS             kill
//   expect-text PATH has TEXT
//   drag-path [hold SECONDS] [move SECONDS] STOP; STOP[; STOP ...]
//
// Paths and texts run to the end of the line (so they may hold spaces and '#'); drag's optional SECONDS
// (default 0.5) is a number after the second path. Coordinates are world units; hold-at presses at a point and
// keeps the finger still for SECONDS, like hold on an object. set-clock sets the wall clock to
// SECONDS since 2000-01-01 00:00 UTC (the steady clock goes on); kill ends the process as the system would, with
// no pause, quit or flush; expect-text looks for TEXT in the text shown on the active object at PATH.
//
// drag-path moves one finger along its stops: down at the first, then one move a frame to each next stop over
// `move` seconds (default 0.5), holding `hold` seconds (default 0) at every stop, the first and the last included;
// up at the last. A STOP is a world point "X Y" or the PATH of an active object, which the finger aims at and
// follows while it moves (a microbe walking under a held tool). A path that finds no active object when the finger
// sets out for it fails the script, the finger lifted where it is.
class Script {
public:
    // The commands, or an error naming the file and line of the first bad one.
    static std::optional<Script> Parse(std::string_view text, std::string_view fileName, std::string& error);
    static std::optional<Script> Load(const std::string& file, std::string& error);
    // The commands and their arguments, one a line, for the command line's help.
    static const char* Usage();

    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    const std::string& FileName() const { return _fileName; }

private:
    std::vector<ScriptCommand> _commands;
    std::string _fileName;
};

}  // namespace engine
