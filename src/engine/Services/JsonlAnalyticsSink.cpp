/*
 * Turns each event into one line of JSON and appends it to the file, which is opened and closed
 * again for every event.
 */
#include "engine/Services/JsonlAnalyticsSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include "engine/Services/Json.h"

#include "engine/Core/Log.h"

namespace engine {

std::string JsonlAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.params) {
        // The init-capture gives the lambda its own name for key, as C++17 lambdas cannot capture
        // a structured binding directly.
        std::visit([&params, &key = key](const auto& v) { params[key] = v; }, value);
    }
    nlohmann::ordered_json line = {{"t", event.time.ToUtc().ToIso8601()}, {"name", event.name}, {"params", params}};
    // Compact output escapes line breaks inside strings, so an event stays on one line. Invalid
    // UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void JsonlAnalyticsSink::Write(const AnalyticsEvent& event) {
    std::string line = ToJsonLine(event);
    // One append per line: a crash can cut the last line short but never interleaves two events.
    int fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // Read before close, which may change errno.
    std::string error = ok ? "" : std::strerror(errno);
    if (fd >= 0) ::close(fd);
    // Only the first failure of a row is logged; a successful write arms the message again.
    if (!ok && !_failing) Log::Error("Cannot write analytics to " + _file.string() + ": " + error);
    _failing = !ok;
}

}  // namespace engine
