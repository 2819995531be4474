/*
 * Checks the preference store that keeps its text in a real file: values carried from run to run,
 * unreadable and oversized files moved aside, leftovers of interrupted writes removed, and a
 * writer process killed in mid-work. EngineOver stands for a start of the game over a folder;
 * destroying that engine and making another stands for the next run. The last test works on
 * FilePrefsStore directly, without an engine.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/FilePrefsStore.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Services/PreferenceService.h"
#include "engine/Services/PrefsFormat.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// An engine whose preferences live in prefs.json of `folder`, as the game's are.
std::unique_ptr<Engine> EngineOver(const TempDir& folder) {
    auto e = std::make_unique<Engine>();
    // The engine is returned with the file's contents in effect, so tests can read values without
    // a Step.
    e->Get<PreferenceService>().UseStore(std::make_shared<FilePrefsStore>(folder / "prefs.json"));
    return e;
}

class PrefsFile : public testing::Test {
protected:
    // Keeps expected warnings off the console while LogCapture still receives them. The destructor
    // turns the console on again because the setting is shared with later tests in the process.
    PrefsFile() { Log::SetConsoleEnabled(false); }
    ~PrefsFile() override { Log::SetConsoleEnabled(true); }
    TempDir folder;
    LogCapture log;
};

TEST_F(PrefsFile, ValuesWrittenByOneRunAreReadByTheNext) {
    {
        // The scope destroys this engine before the next is made. PlayerPrefs calls name no
        // engine, and the second one must get its values from the file, not from memory.
        auto first = EngineOver(folder);
        PlayerPrefs::SetInt("LaunchCounter", 1);
        PlayerPrefs::SetString("TimerMode", "totalBlock");
        first->Step();
        first->Quit();
    }
    auto second = EngineOver(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("TimerMode"), "totalBlock");
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    std::string error;
    EXPECT_TRUE(PrefsFormat::Parse(folder.Read("prefs.json"), error)) << error;
}

TEST_F(PrefsFile, ACorruptFileIsMovedAsideNeverOverAnEarlierOne) {
    folder.Write("prefs.json", "{\"int\": {\"LaunchCounter\": 1");
    {
        auto e = EngineOver(folder);
        EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCounter"));
        PlayerPrefs::SetInt("LaunchCounter", 2);
        // Writes a new prefs.json. The broken text has been moved away by then, so saving does not
        // destroy it.
        e->Step();
    }
    EXPECT_EQ(folder.Read("prefs.json.corrupt"), "{\"int\": {\"LaunchCounter\": 1");
    EXPECT_TRUE(log.Contains("moved to " + (folder / "prefs.json.corrupt").string()));

    // Replaces the good file from the engine above, while prefs.json.corrupt still exists. The
    // second broken text therefore has to take the name ending in .1.
    folder.Write("prefs.json", "second broken file");
    log.Clear();
    // The temporary engine is gone at the end of the statement; making it is enough to have the
    // file moved.
    EngineOver(folder);
    EXPECT_EQ(folder.Read("prefs.json.corrupt"), "{\"int\": {\"LaunchCounter\": 1");
    EXPECT_EQ(folder.Read("prefs.json.corrupt.1"), "second broken file");
    EXPECT_TRUE(log.Contains("moved to " + (folder / "prefs.json.corrupt.1").string()));
    // This run set no values, so no new file was written in place of the moved one.
    EXPECT_FALSE(folder.Exists("prefs.json"));
}

// A kill between a write's temporary file and its rename leaves the temporary file behind; the next start removes
// such files, and only those.
TEST_F(PrefsFile, TemporaryFilesOfCutShortWritesAreRemovedAtStart) {
    folder.Write("prefs.json", PrefsFormat::Serialize({{"LaunchCounter", int32_t(4)}}));
    // These end in exactly six letters or digits, the shape mkstemp gives its names. The names to
    // keep differ in one respect each: a longer ending with a dot, another base file, or no .tmp-
    // part.
    const char* leftovers[] = {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-XXXXXX", "prefs.json.tmp-000000"};
    const char* kept[] = {"prefs.json.tmp-notes.txt", "analytics.jsonl.tmp-a1B2c3", "prefs.json.corrupt"};
    for (const char* name : leftovers) folder.Write(name, "{\"int\": {");
    for (const char* name : kept) folder.Write(name, "keep");
    auto e = EngineOver(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), 4);
    for (const char* name : leftovers) EXPECT_FALSE(folder.Exists(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(folder.Exists(name)) << name;
}

// Parsing tens of megabytes stalls the start for seconds; such a file is not the game's and is set aside unread.
TEST_F(PrefsFile, AFileOverOneMegabyteIsSetAsideUnread) {
    // 20u << 20 is 20,971,520 characters, twenty times the limit of 1,048,576 bytes. The JSON is
    // well formed, so nothing but its size can be the reason for refusal.
    const std::string huge = "{\"string\": {\"a\": \"" + std::string(20u << 20, 'x') + "\"}}";
    folder.Write("prefs.json", huge);
    auto e = EngineOver(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Contains("could not be read (larger than 1048576 bytes); moved to " +
                             (folder / "prefs.json.corrupt").string()));
    // The size is enough to show that the file was moved whole, without reading 20 MB back.
    EXPECT_EQ(std::filesystem::file_size(folder / "prefs.json.corrupt"), huge.size());
}

// A writer process is killed at a random moment, again and again; every time, the file it leaves parses and
// holds one whole generation of values. The writer does nothing but write, so the kill lands mid-write often.
TEST_F(PrefsFile, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    auto generation = [](int g) {
        PrefMap values{{"generation", int32_t(g)}};
        // Sixteen keys of 16,000 equal letters make about 256 KB, large enough for a write to take
        // time and well under the size limit. The letter depends on the generation, so a mix of
        // two generations matches none of the three texts.
        for (char k = 'a'; k <= 'p'; ++k) values.emplace(std::string(1, k), std::string(16000, char('a' + g)));
        return PrefsFormat::Serialize(values);
    };
    const std::string texts[] = {generation(0), generation(1), generation(2)};
    FilePrefsStore store(folder / "prefs.json");
    // Write returns an error text on failure, so an empty result means success. The file must
    // exist before the first round, as a child may be killed before it finishes a write.
    ASSERT_FALSE(store.Write(texts[0]));
    for (int round = 0; round < 15; ++round) {
        // The pipe lets the child say that it is running; without it the kill could land before
        // the child reaches its first write.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (::write(ready[1], "w", 1) != 1) ::_exit(1);
            // A limit for the case that the parent stops before its kill: the child then ends by
            // itself. It leaves through _exit, so the test framework's exit code and the
            // destructor of the temporary folder do not run in the child.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // Alternates between the two later generations: g = 1 writes texts[2], g = 2 writes
            // texts[1]. Finding texts[0] afterwards means that no write has been completed yet.
            for (int g = 1; std::chrono::steady_clock::now() < until; ++g) (void)store.Write(texts[1 + g % 2]);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child's byte arrives. The parent has closed its own write end, so a
        // child that dies early gives 0 here instead of a hang. The delay before the kill then
        // varies from 1 to just under 10 ms: round 1 waits 8,919 microseconds, round 2 waits
        // 7,838.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(1000 + (round * 7919) % 9000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // Read after waitpid has returned, so the child is gone and the file can no longer change.
        std::string text = folder.Read("prefs.json");
        std::string error;
        ASSERT_TRUE(PrefsFormat::Parse(text, error)) << "round " << round << ": " << error;
        // Plain comparisons in EXPECT_TRUE keep a failure from printing several hundred kilobytes.
        EXPECT_TRUE(text == texts[0] || text == texts[1] || text == texts[2]) << "round " << round;
    }
}

}  // namespace
