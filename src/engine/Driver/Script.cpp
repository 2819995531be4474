/*
 * Turns script text into a list of commands without running any of them. Load reads a file and
 * hands its text to Parse, which goes line by line and gives each command line to a LineParser.
 * That looks the first word up in a table, sets the operation and calls the matching method to
 * fill in the arguments. The first bad line stops the parse, and its message comes back with the
 * file name and line number. Object paths are stored as written, not checked against a scene.
 */
#include "engine/Driver/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The result is a view into the same text, which DragPath relies on for its pointer arithmetic.
// Dropping '\r' lets files with CRLF line ends parse like the others.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Trimming before each cut swallows runs of blanks, so no token is empty. The tokens point into
// `s`.
std::vector<std::string_view> Tokens(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = Trim(s)).empty()) {
        size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    }
    return out;
}

std::optional<double> Number(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be a number: "5s" stops early and is refused, as is an empty word.
    // from_chars also reads "inf" and "nan", which the last test turns away.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Splits "REST NUMBER" into REST and NUMBER when the last word is a number and something comes before it.
std::optional<double> TakeTrailingNumber(std::string_view& rest) {
    // `rest` changes only on success. "Root/Box 2" gives 2 and leaves "Root/Box", so a name that
    // itself ends in a number needs the seconds written out: "Root/Box 2 0.5" leaves "Root/Box 2".
    // A lone "5" has nothing before it and is left whole.
    size_t space = rest.find_last_of(" \t");
    if (space == std::string_view::npos) return std::nullopt;
    auto n = Number(rest.substr(space + 1));
    if (n) rest = Trim(rest.substr(0, space));
    return n;
}

// Parses the arguments of one command into `cmd`; on failure `error` says what was expected.
struct LineParser {
    // Refers to the caller's command, which must outlive the parser.
    ScriptCommand& cmd;
    // The arguments still to be read, already trimmed; some methods shorten it as they go.
    std::string_view rest;
    std::string error;

    // Returns false so that a method can record its error and leave in one statement.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    bool Expected(std::string_view usage) {
        std::string message = "expected ";
        message += usage;
        return Fail(std::move(message));
    }
    // A missing number and a negative one give the same message, and neither changes cmd.seconds.
    bool Seconds(std::optional<double> n, std::string_view usage) {
        if (!n || *n < 0) return Expected(usage);
        cmd.seconds = *n;
        return true;
    }
    // `count` numbers, or one more when `optionalLast` holds.
    bool Numbers(size_t count, bool optionalLast, std::vector<double>& out, std::string_view usage) {
        // `out` must come in empty, since its size is the count checked below. Each word is
        // converted before the count is checked, so a word that isn't a number is reported by name
        // even when the count is wrong too.
        for (std::string_view t : Tokens(rest)) {
            auto n = Number(t);
            if (!n) return Fail("expected " + std::string(usage) + ", got '" + std::string(t) + "'");
            out.push_back(*n);
        }
        if (out.size() != count && !(optionalLast && out.size() == count + 1)) return Expected(usage);
        return true;
    }
    bool Text(std::string& into, std::string_view usage) {
        if (rest.empty()) return Expected(usage);
        into = std::string(rest);
        return true;
    }

    // The number has to be the whole argument, so "wait 1 2" fails.
    bool Wait() { return Seconds(Number(rest), "'wait SECONDS'"); }
    bool Tap() { return Text(cmd.path, "'tap PATH'"); }
    bool TapAt() {
        std::vector<double> n;
        if (!Numbers(2, false, n, "'tap-at X Y'")) return false;
        cmd.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        return true;
    }
    bool Drag();
    bool DragAt() {
        std::vector<double> n;
        if (!Numbers(4, true, n, "'drag-at X1 Y1 X2 Y2 [SECONDS]'")) return false;
        cmd.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        cmd.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
        // n[4] exists only when the optional fifth number was given; four numbers mean the default
        // of 0.5 seconds.
        return Seconds(n.size() == 5 ? n[4] : 0.5, "'drag-at X1 Y1 X2 Y2 [SECONDS]' with SECONDS not below 0");
    }
    bool HoldAt() {
        std::vector<double> n;
        if (!Numbers(3, false, n, "'hold-at X Y SECONDS'")) return false;
        cmd.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        return Seconds(n[2], "'hold-at X Y SECONDS' with SECONDS not below 0");
    }
    bool DragPath();
    bool Hold() {
        // The number has to come off first, because Text then stores all that is left as the path.
        // "hold Root/Box 2" gives 2 seconds on "Root/Box".
        auto secs = TakeTrailingNumber(rest);
        return Seconds(secs, "'hold PATH SECONDS'") && Text(cmd.path, "'hold PATH SECONDS'");
    }
    bool PressKey() {
        auto key = ParseKey(rest);
        if (!key) {
            return Fail("unknown key '" + std::string(rest) +
                        "' (keys: escape, space, return, backspace, tab, left, right, up, down, a-z, 0-9)");
        }
        cmd.key = *key;
        return true;
    }
    bool NoArguments() { return rest.empty() || Fail("this command takes no arguments"); }
    bool LogText() { return Text(cmd.text, "a text to look for in the log"); }
    bool File() { return Text(cmd.text, "'screenshot FILE'"); }
    // Doesn't go through Seconds, because a negative value is allowed here: it is a moment before
    // 2000.
    bool SetClock() {
        auto n = Number(rest);
        if (!n) return Expected("'set-clock SECONDS' (seconds since 2000-01-01 00:00 UTC)");
        cmd.seconds = *n;
        return true;
    }
    bool ExpectText();

    bool Parse(std::string_view op);
};

bool LineParser::Drag() {
    // The first " to " divides the paths, so the first path can't contain one, while the second
    // can.
    size_t sep = rest.find(" to ");
    if (sep == std::string_view::npos) return Expected("'drag PATH to PATH [SECONDS]'");
    cmd.path = std::string(Trim(rest.substr(0, sep)));
    std::string_view target = Trim(rest.substr(sep + 4));
    cmd.seconds = 0.5;
    // The default stays unless the last word is a number with something before it. "A to B 2"
    // targets "B" in 2 seconds, while "A to 5" targets an object named "5" with the default.
    if (auto n = TakeTrailingNumber(target)) {
        if (*n < 0) return Fail("drag seconds must not be negative");
        cmd.seconds = *n;
    }
    cmd.target = std::string(target);
    if (cmd.path.empty() || cmd.target.empty()) return Expected("'drag PATH to PATH [SECONDS]'");
    return true;
}

bool LineParser::DragPath() {
    constexpr std::string_view usage =
        "'drag-path [hold SECONDS] [move SECONDS] STOP; STOP[; ...]' with each STOP "
        "X Y or a PATH";
    cmd.seconds = 0.5;
    std::vector<std::string_view> words = Tokens(rest);
    size_t used = 0;
    // The options may come in either order, and a repeated one overrides the earlier value. The
    // bound ensures that a word follows the option's name. A first stop whose path begins with the
    // word "hold" or "move" is read as an option.
    while (used + 1 < words.size() && (words[used] == "hold" || words[used] == "move")) {
        auto n = Number(words[used + 1]);
        if (!n || *n < 0) return Fail(std::string(words[used]) + " takes SECONDS not below 0");
        (words[used] == "hold" ? cmd.hold : cmd.seconds) = *n;
        // `words` and `rest` view the same text, so the difference between the pointers is the
        // length to cut. From "hold 1 move 2 A; B" the first pass removes 6 characters and leaves
        // "move 2 A; B"; the second removes 6 more and leaves "A; B".
        rest = Trim(rest.substr(words[used + 1].data() + words[used + 1].size() - rest.data()));
        used += 2;
    }
    while (!rest.empty()) {
        size_t end = rest.find(';');
        std::string_view stop = Trim(rest.substr(0, end));
        // One semicolon after the last stop is accepted, since nothing is left and the loop ends.
        // An empty stop between two semicolons is an error.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (stop.empty()) return Expected(usage);
        std::vector<std::string_view> xy = Tokens(stop);
        // A stop is a point only when it is exactly two words and both are numbers: "3 4" is a
        // point at z = 0, "Box 2" is a path.
        auto x = xy.size() == 2 ? Number(xy[0]) : std::nullopt;
        auto y = xy.size() == 2 ? Number(xy[1]) : std::nullopt;
        cmd.stops.push_back(x && y ? DragStop::At({static_cast<float>(*x), static_cast<float>(*y), 0})
                                   : DragStop::On(std::string(stop)));
    }
    if (cmd.stops.size() < 2) return Expected(usage);
    return true;
}

bool LineParser::ExpectText() {
    // Splits at the first " has ", so the text may contain more of them: "Label has He has 3"
    // looks for "He has 3" on "Label".
    size_t sep = rest.find(" has ");
    if (sep == std::string_view::npos) return Expected("'expect-text PATH has TEXT'");
    cmd.path = std::string(Trim(rest.substr(0, sep)));
    cmd.text = std::string(Trim(rest.substr(sep + 5)));
    if (cmd.path.empty() || cmd.text.empty()) return Expected("'expect-text PATH has TEXT'");
    return true;
}

bool LineParser::Parse(std::string_view op) {
    // Ties a command word to its operation and to the method that reads its arguments. Commands
    // with the same argument form share a method, as the two log checks do, and cmd.op tells them
    // apart afterwards.
    struct Entry {
        std::string_view name;
        ScriptOp op;
        bool (LineParser::*parse)();
    };
    static constexpr Entry kCommands[] = {
        {"wait", ScriptOp::Wait, &LineParser::Wait},
        {"tap", ScriptOp::Tap, &LineParser::Tap},
        {"tap-at", ScriptOp::TapAt, &LineParser::TapAt},
        {"drag", ScriptOp::Drag, &LineParser::Drag},
        {"drag-at", ScriptOp::DragAt, &LineParser::DragAt},
        {"drag-path", ScriptOp::DragPath, &LineParser::DragPath},
        {"hold", ScriptOp::Hold, &LineParser::Hold},
        {"hold-at", ScriptOp::HoldAt, &LineParser::HoldAt},
        {"key", ScriptOp::Key, &LineParser::PressKey},
        {"pause", ScriptOp::Pause, &LineParser::NoArguments},
        {"resume", ScriptOp::Resume, &LineParser::NoArguments},
        {"expect-log", ScriptOp::ExpectLog, &LineParser::LogText},
        {"expect-no-log", ScriptOp::ExpectNoLog, &LineParser::LogText},
        {"screenshot", ScriptOp::Screenshot, &LineParser::File},
        {"set-clock", ScriptOp::SetClock, &LineParser::SetClock},
        {"kill", ScriptOp::Kill, &LineParser::NoArguments},
        {"expect-text", ScriptOp::ExpectText, &LineParser::ExpectText},
    };
    for (const Entry& e : kCommands) {
        // The word must match exactly, case included.
        if (e.name != op) continue;
        cmd.op = e.op;
        return (this->*e.parse)();
    }
    return Fail("unknown command '" + std::string(op) + "'");
}

}  // namespace

const char* Script::Usage() {
    return "  wait SECONDS                   advance game time, frame by frame\n"
           "  tap PATH | tap-at X Y          finger down and up on an object (by its path of names) or a world point\n"
           "  drag PATH to PATH [SECONDS]    press on the first object, move to the second (default 0.5 s), release\n"
           "  drag-at X1 Y1 X2 Y2 [SECONDS]  the same between world points\n"
           "  drag-path [hold SECONDS] [move SECONDS] STOP; STOP[; ...]\n"
           "                                 one finger along the stops (X Y or PATH), moving to each over `move` s\n"
           "                                 (default 0.5) and holding `hold` s (default 0) at each, following a\n"
           "                                 moving object\n"
           "  hold PATH SECONDS              press on an object and keep the finger still\n"
           "  key NAME | pause | resume      a key press; the application's pause and resume\n"
           "  expect-log TEXT | expect-no-log TEXT | screenshot FILE.png\n"
           "  expect-text PATH has TEXT      the text shown on the object contains TEXT\n"
           "  set-clock SECONDS | kill       the wall clock (seconds since 2000-01-01 UTC); end the process at once\n";
}

// Text without commands gives an empty script, not an error. On success `error` is left as it was.
// The commands hold their own strings, so `text` need not outlive the call.
std::optional<Script> Script::Parse(std::string_view text, std::string_view fileName, std::string& error) {
    Script script;
    script._fileName = std::string(fileName);
    int lineNumber = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        // A '#' starts a comment only as the first character after blanks; later in a line it
        // belongs to the argument.
        if (line.empty() || line.front() == '#') continue;
        size_t space = line.find_first_of(" \t");
        std::string_view op = line.substr(0, space);
        ScriptCommand cmd;
        cmd.line = lineNumber;
        // The parser writes straight into `cmd`, so the command is moved into the list after
        // parsing has succeeded.
        LineParser parser{cmd, space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space)), {}};
        if (!parser.Parse(op)) {
            error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + parser.error;
            return std::nullopt;
        }
        script._commands.push_back(std::move(cmd));
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file makes this insertion set the stream's fail bit, but str() still returns an
    // empty string, which parses as a script with no commands.
    text << in.rdbuf();
    return Parse(text.str(), file, error);
}

}  // namespace engine
