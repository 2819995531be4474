#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The process-wide log. The console sink writes to standard error; on a terminal the game's rich-text colour
// tags become terminal colours, elsewhere the text is written unchanged. Secrets are never passed here.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    static void SetConsoleEnabled(bool enabled);
    // Also appends every line to a file; an empty path stops that.
    static void SetFile(const std::string& path);

    // "<color=red>a</color>" -> ANSI colour codes; unknown tags are kept.
    static std::string ToAnsi(std::string_view text);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Records every line written while it lives (level and raw text).
class LogCapture {
public:
    LogCapture();
    // Records only, for each of `fragments`, the first line that contains it: enough to answer Contains for those
    // fragments, in a bounded amount of memory however long the run.
    explicit LogCapture(std::vector<std::string> fragments);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // Raw texts in order.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    void Record(LogLevel level, std::string_view text);

    std::vector<LogLine> _lines;
    // With fragments, those no recorded line holds yet.
    std::vector<std::string> _unseen;
    bool _filtered = false;
    int _token;
};

}  // namespace engine
