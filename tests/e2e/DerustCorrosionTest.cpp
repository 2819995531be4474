#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::TempDir;

struct StationScript {
    const char* script;
    const char* seed;
    const char* station;
    const char* voices[2];
    const char* shots[2];
};

// Each committed script chooses its station at the station choice, plays it by finger and is back at the choice
// for the next station; the first-time lines of the tools it used are stored as heard, and its pictures are taken.
TEST(GrinderStationScripts, EachStationIsPlayedFromTheChoiceToItsHandBack) {
    std::filesystem::create_directories("build");  // where the scripts' screenshots go
    const StationScript rows[] = {
        {"derust-station.script",
         "6",
         "DerustModule",
         {"DerustVoice", nullptr},
         {"build/derust-station-mid-grind.png", "build/derust-station-finish.png"}},
        {"corrosion-station.script",
         "53",
         "EliminationCorrosionModule",
         {"DerustVoice", "PaintVoice"},
         {"build/corrosion-station-microbes.png", "build/corrosion-station-finish.png"}},
    };
    for (const StationScript& row : rows) {
        SCOPED_TRACE(row.script);
        for (const char* shot : row.shots) std::filesystem::remove(shot);
        TempDir dir;
        GameRun run = testing_support::RunGameScript(row.script, dir / "data", {"--seed", row.seed});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.errors.find(std::string("Module select ") + row.station), std::string::npos);
        EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << run.errors;
        nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
        for (const char* voice : row.voices) {
            if (voice) EXPECT_EQ(prefs["int"][voice], 1) << voice;
        }
        for (const char* shot : row.shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }
}

}  // namespace
