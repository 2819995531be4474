#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Services/IClock.h"

namespace app {

// The clocks of a headless run kept in a JSON file, so runs one after another share one device clock:
// {"wall": seconds since 2000-01-01 00:00 UTC, "steady": seconds since boot, "bootId": "...",
//  "utcOffsetMinutes": the local zone (optional, 0)}. The run moves both clocks by every frame it steps, paused or
// not, and writes the file back after each move, so a run that is killed leaves the clock where it stopped.
class FileClock : public engine::IClock {
public:
    // The clock stored in `path`. A missing file starts from the machine's wall clock, with the steady clock at 0
    // in the boot "headless". Null, with `error` naming the file and the field, when the file cannot be read or a
    // field is missing or of the wrong kind.
    static std::shared_ptr<FileClock> Open(const std::filesystem::path& path, std::string& error);

    engine::DateTime UtcNow() const override;
    engine::DateTime LocalNow() const override;
    double Monotonic() const override { return _steady; }
    std::string BootId() const override { return _bootId; }

    void Advance(double seconds);
    // The device's wall clock set by hand: the steady clock goes on unchanged.
    void SetWall(double secondsSince2000Utc) { _wall = secondsSince2000Utc; }
    // Writes the file (a temporary file renamed over it); a failure is logged once and reported.
    bool Save();

private:
    explicit FileClock(std::filesystem::path path) : _path(std::move(path)) {}
    bool Parse(const std::string& text, std::string& error);

    std::filesystem::path _path;
    double _wall = 0;
    double _steady = 0;
    std::string _bootId = "headless";
    std::string _bootIdJson;
    int _utcOffsetMinutes = 0;
    bool _saveFailed = false;
};

}  // namespace app
