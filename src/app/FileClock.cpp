/*
 * Keeps a wall clock, a steady clock and a boot id in a small JSON file, so that game time can
 * carry on from one run to the next. Open loads and checks the file, or starts from the system's
 * time when there is none. After that time moves only through Advance, and Save writes the current
 * state back by way of a temporary file.
 */
#include "app/FileClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Core/Log.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/Json.h"
#include "engine/Services/SystemClock.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxOffsetMinutes = 24 * 60;

bool FiniteNumber(const nlohmann::json& doc, const char* key, double& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

}  // namespace

// On failure the result is null and error holds the path and the reason. A missing file is not a
// failure: the wall clock starts at the system's UTC time and the other fields keep their initial
// values. Nothing is written until Save.
std::shared_ptr<FileClock> FileClock::Open(const fs::path& path, std::string& error) {
    std::shared_ptr<FileClock> clock(new FileClock(path));
    engine::AtomicFile::ReadResult read = engine::AtomicFile::Read(path);
    if (read.status == engine::AtomicFile::ReadStatus::Missing) {
        clock->_wall = engine::SystemClock().UtcNow().SecondsSince2000Utc();
        return clock;
    }
    if (read.status == engine::AtomicFile::ReadStatus::Failed) {
        error = path.string() + ": " + read.error;
        return nullptr;
    }
    if (!clock->Parse(read.text, error)) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    return clock;
}

// Fields are stored as they are checked, so a false result can leave the clock half filled; Open
// then drops the object.
bool FileClock::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (!FiniteNumber(doc, "wall", _wall)) {
        error = "\"wall\" must be a number: seconds since 2000-01-01 00:00 UTC";
        return false;
    }
    if (!FiniteNumber(doc, "steady", _steady) || _steady < 0) {
        error = "\"steady\" must be a number of seconds, not below 0";
        return false;
    }
    auto boot = doc.find("bootId");
    if (boot == doc.end() || !boot->is_string() || boot->get<std::string>().empty()) {
        error = "\"bootId\" must be a text that is not empty";
        return false;
    }
    _bootId = boot->get<std::string>();
    // The offset may be absent, which leaves the initial value. When present it must be a JSON
    // integer from -1440 to 1440, so 60.5 is refused.
    if (auto offset = doc.find("utcOffsetMinutes"); offset != doc.end()) {
        if (!offset->is_number_integer() || std::abs(offset->get<long long>()) > kMaxOffsetMinutes) {
            error = "\"utcOffsetMinutes\" must be a whole number of minutes within a day";
            return false;
        }
        _utcOffsetMinutes = offset->get<int>();
    }
    return true;
}

engine::DateTime FileClock::UtcNow() const {
    return engine::DateTime::FromSecondsSince2000Utc(_wall);
}

engine::DateTime FileClock::LocalNow() const {
    return engine::DateTime::FromSecondsSince2000Utc(_wall, _utcOffsetMinutes, true);
}

// Both clocks move by the same amount, so a run never shifts one against the other.
void FileClock::Advance(double seconds) {
    _wall += seconds;
    _steady += seconds;
}

// Written every frame, so kept cheap: one write and a rename, which leaves the file whole for a reader at any
// moment; nothing here has to survive a power cut.
bool FileClock::Save() {
    // The boot id is quoted and escaped once and then reused, so _bootId must not change after the
    // first Save.
    if (_bootIdJson.empty()) _bootIdJson = nlohmann::json(_bootId).dump();
    char text[512];
    // 17 significant digits are enough for a double to read back exactly. snprintf returns the
    // length the full text needs, so a result of 512 or more means it was cut, and the test below
    // then skips both the write and the rename.
    int length = std::snprintf(text, sizeof text,
                               "{\"wall\": %.17g, \"steady\": %.17g, \"bootId\": %s, \"utcOffsetMinutes\": %d}\n",
                               _wall, _steady, _bootIdJson.c_str(), _utcOffsetMinutes);
    std::string temp = _path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && length > 0 && length < static_cast<int>(sizeof text) &&
              ::write(fd, text, static_cast<size_t>(length)) == length;
    // close may change errno, so the reason for a failed open or write is taken before it.
    int error = errno;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(temp.c_str(), _path.c_str()) == 0;
    if (!ok) error = errno;
    // Only the first failure in a row is logged, as Save runs every frame. A success clears the
    // flag, so a later failure is reported again.
    if (!ok && !_saveFailed) {
        engine::Log::Error("Cannot write the clock file " + _path.string() + ": " + std::strerror(error));
    }
    _saveFailed = !ok;
    return ok;
}

}  // namespace app
