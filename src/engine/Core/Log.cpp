/*
 * Sends each log line to standard error, an optional file and the registered sinks, with
 * LogCapture built as one such sink. All settings sit in a single process-wide state behind a
 * mutex. Write does its console and file output under that lock, then calls copies of the sinks
 * after releasing it. A LogCapture is registered from construction to destruction and may filter
 * what it keeps.
 */
#include "engine/Core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/Core/Color.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Tokens count up and are not reused after removal, so an old token cannot remove a newer
    // sink.
    int nextToken = 1;
    bool console = true;
    std::unique_ptr<std::ofstream> file;
};

// A function-local static is built on first use, so logging also works from the initialisers of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            // Tested once, at the first console write, and kept for the rest of the process.
            static const bool tty = isatty(STDERR_FILENO) != 0;
            std::string line = tty ? ToAnsi(text) : std::string(text);
            std::fprintf(stderr, "%s%s\n", LevelPrefix(level), line.c_str());
        }
        // The file gets the raw text, colour tags included. Flushing per line hands each one to
        // the system before Write goes on, so a later crash does not lose it.
        if (s.file) *s.file << LevelPrefix(level) << text << '\n' << std::flush;
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    // Runs without the lock, so a sink may itself write to the log or add and remove sinks; the
    // mutex is not recursive and would deadlock otherwise. A sink added here first sees the next
    // line.
    for (auto& sink : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& p) { return p.first == token; });
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    // Replacing the pointer closes the previous file. Append mode keeps what the new one already
    // holds.
    State().file = path.empty() ? nullptr : std::make_unique<std::ofstream>(path, std::ios::app);
}

std::string Log::ToAnsi(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                auto color = ParseHtmlColor(text.substr(i + 7, close - i - 7));
                // When the colour does not parse, only the '<' is copied below and scanning
                // resumes one character later, so the tag comes out as written.
                if (color) {
                    char buf[32];
                    // Channels are scaled from 0..1 to 0..255 and truncated, so 0.5 becomes 127.
                    std::snprintf(buf, sizeof buf, "\x1b[38;2;%d;%d;%dm", int(color->r * 255), int(color->g * 255),
                                  int(color->b * 255));
                    out += buf;
                    i = close + 1;
                    continue;
                }
            }
        } else if (text.compare(i, 8, "</color>") == 0) {
            // Each closing tag becomes a full reset; open colours are not stacked.
            out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    return out;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the class cannot be copied.
    _token = Log::AddSink([this](LogLevel level, std::string_view text) { Record(level, text); });
}

LogCapture::LogCapture(std::vector<std::string> fragments) : _unseen(std::move(fragments)), _filtered(true) {
    _token = Log::AddSink([this](LogLevel level, std::string_view text) { Record(level, text); });
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    if (_filtered) {
        auto held = [text](const std::string& fragment) { return text.find(fragment) != std::string_view::npos; };
        // Erasing a fragment at its first match bounds the recording. With fragments "a" and "b",
        // the line "ab" is stored once and uses up both, and later lines are dropped.
        if (std::erase_if(_unseen, held) == 0) return;
    }
    _lines.push_back({level, std::string(text)});
}

LogCapture::~LogCapture() { Log::RemoveSink(_token); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : _lines) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : _lines) {
        if (l.level == level) out.push_back(l.text);
    }
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: "aa" adds one for the fragment "a".
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& l : _lines) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
