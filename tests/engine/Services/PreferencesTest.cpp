/*
 * Checks the PlayerPrefs calls, the service that decides when to save, and the loading of good,
 * damaged and partly usable texts. Set calls change values in memory, the end of a frame or an
 * explicit Save writes them to the store, and Restart loads the store's text again. The fixture's
 * in-memory store lets tests plant a text, count writes and see what was set aside. A text is
 * either refused as a whole or, for floats out of range, loaded without the keys concerned.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Services/IPrefsStore.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Services/PreferenceService.h"
#include "engine/Services/PrefsFormat.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Preferences : public testing_support::HeadlessEngine {
protected:
    // The text last written or planted; it has no value until then, or once an unreadable text has
    // been set aside.
    const std::optional<std::string>& Stored() const { return services.prefs->Text(); }
};

TEST_F(Preferences, ReadsGiveTheDefaultForAnAbsentKeyOrAnotherType) {
    PlayerPrefs::SetInt("count", 0);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("mode", "totalBlock");
    struct Row {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The defaults of -1 differ from the stored values, so a stored 0 under "count" cannot be
    // mistaken for a default. A value stored under one type is not converted: "volume" read as an
    // int gives -1, not 0.
    const Row rows[] = {
        {"count", 0, -1.0f, "none"},
        {"volume", -1, 0.5f, "none"},
        {"mode", -1, -1.0f, "totalBlock"},
        {"absent", -1, -1.0f, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), row.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat(row.key, -1.0f), row.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(row.key, "none"), row.asString);
    }
}

TEST_F(Preferences, HasKeyTellsAStoredZeroFromAnAbsentKey) {
    EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCounter"));
    // Without a default the answer for an absent key is 0, the same as for a stored zero, so
    // HasKey is needed to tell them apart.
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), 0);
    PlayerPrefs::SetInt("LaunchCounter", 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("LaunchCounter"));
    // The end of the frame puts the pending value into the store, where the restarted engine finds
    // it.
    Step();
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("LaunchCounter"));
    PlayerPrefs::DeleteKey("LaunchCounter");
    EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCounter"));
}

TEST_F(Preferences, ASetReplacesTheKeysTypeAndDeleteAllEmptiesTheStore) {
    PlayerPrefs::SetString("k", "text");
    // A key holds one value of one type, so the int removes the string, which the default "gone"
    // then reveals.
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
}

TEST_F(Preferences, WritesReachTheStoreAtTheEndOfTheFrameThatWrote) {
    PlayerPrefs::SetInt("StartsGlobal", 1);
    EXPECT_FALSE(Stored().has_value());
    Step();
    ASSERT_TRUE(Stored().has_value());
    // Taken as a baseline, so the checks below count only the writes made from here on.
    int writes = services.prefs->WriteCount();
    Step(3);
    EXPECT_EQ(services.prefs->WriteCount(), writes) << "frames without writes must not write";
    PlayerPrefs::SetInt("StartsGlobal", 2);
    // Writes at once and clears the pending state; the Step below would otherwise add a second
    // write.
    PlayerPrefs::Save();
    EXPECT_EQ(services.prefs->WriteCount(), writes + 1);
    Step();
    EXPECT_EQ(services.prefs->WriteCount(), writes + 1) << "the explicit save left nothing pending";
}

// Writes made in the pause or quit notifications are on disk before the application goes away.
class WritesOnLifecycle : public Component {
public:
    // Called for both pausing and resuming, so the stored value goes from 1 to 0 over the test.
    void OnApplicationPause(bool paused) override { PlayerPrefs::SetInt("paused", paused ? 1 : 0); }
    void OnApplicationQuit() override { PlayerPrefs::SetInt("quit", 1); }
};

TEST_F(Preferences, PauseAndQuitFlushWhatTheirNotificationsWrote) {
    Create("timer").AddComponent<WritesOnLifecycle>();
    Step();
    Pause(true);
    // Looked at right after the pause, without a Step, because no further frame can be counted on
    // once an application is paused.
    ASSERT_TRUE(Stored().has_value());
    EXPECT_NE(Stored()->find("\"paused\": 1"), std::string::npos) << *Stored();
    Pause(false);
    Quit();
    // No Step follows Quit either, so this value can have reached the store only through the flush
    // made while quitting.
    EXPECT_NE(Stored()->find("\"quit\": 1"), std::string::npos) << *Stored();
    EXPECT_NE(Stored()->find("\"paused\": 0"), std::string::npos) << *Stored();
}

TEST_F(Preferences, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("SelectedTime", 15);
    PlayerPrefs::SetFloat("OnPauseTime", 612.25f);
    PlayerPrefs::SetString("TimerMode", "tempBlock");
    // Cyrillic letters take two bytes each in UTF-8, so this also covers text beyond ASCII.
    PlayerPrefs::SetString("word", "пять");
    Step();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedTime"), 15);
    EXPECT_EQ(PlayerPrefs::GetFloat("OnPauseTime"), 612.25f);
    EXPECT_EQ(PlayerPrefs::GetString("TimerMode"), "tempBlock");
    EXPECT_EQ(PlayerPrefs::GetString("word"), "пять");
}

TEST_F(Preferences, FloatsReadBackExactly) {
    // 0.1 and 1/3 have no exact binary form and need up to nine significant digits to come back
    // unchanged. 3.4e38 lies just under the largest float, and denorm_min, about 1.4e-45, is the
    // smallest positive one.
    const float values[] = {0.1f, 1.0f / 3.0f, -2.5e-8f, 3.4e38f, std::numeric_limits<float>::denorm_min()};
    const char* keys[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) PlayerPrefs::SetFloat(keys[i], values[i]);
    Step();
    Restart();
    // Compared with EXPECT_EQ, without a tolerance, because the bits must survive the trip through
    // text.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetFloat(keys[i], -1), values[i]);
}

TEST_F(Preferences, ANonFiniteFloatIsRefusedSoTheFileStaysReadable) {
    PlayerPrefs::SetFloat("ok", 1);
    // JSON has no form for NaN or infinity. Refusing them when they are set keeps one bad value
    // from making the whole text unreadable at the next start.
    PlayerPrefs::SetFloat("bad", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count("is not a finite number"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    Step();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 1);
    EXPECT_TRUE(services.prefs->SetAsideTexts().empty());
}

TEST_F(Preferences, AnUnreadableTextIsSetAsideWithAWarningAndDefaultsLoad) {
    const char* bad[] = {
        R"({"int": {"a": 1}, "string": {"s": "x")",    // truncated
        "not json at all",                             // not the format
        R"([1, 2, 3])",                                // not an object
        R"({"int": {"a": "1"}})",                      // wrong type
        R"({"int": {"a": 1.5}})",                      // a float in the integer map
        R"({"int": {"a": 4294967296}})",               // outside int32
        R"({"int": {"a": 1}, "string": {"a": "x"}})",  // one key under two types
        R"({"int": {}, "colour": {}})",                // unknown member
        R"({"float": []})",                            // a map that is not a map
        R"({"float": {"a": 1e400}})",                  // a number too large for any type
        R"({"int": {"a": 1}, "string": {"s": 1e999}})",
    };
    std::vector<std::string> texts(std::begin(bad), std::end(bad));
    // Too long for a literal in the table: an integer of 400 digits, far beyond a double.
    texts.push_back(R"({"int": {"a": )" + std::string(400, '9') + "}}");
    // The value alone fills the size limit, so the JSON around it takes the text over. It is well
    // formed otherwise, so size is the only reason to refuse it.
    texts.push_back(R"({"string": {"a": ")" + std::string(IPrefsStore::MaxTextBytes, 'x') + "\"}}");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        services.prefs->SetText(text);
        // Cleared for each text, so that the count of one warning below belongs to this restart.
        log.Clear();
        Restart();
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains("could not be read")) << testing::PrintToString(log.Texts());
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and one
        // of them is over the size limit.
        EXPECT_TRUE(services.prefs->SetAsideTexts().back() == text) << "the unreadable text is kept";
        // Some of these texts hold a valid "a" before the fault, as in the last row of the table.
        // It must not be loaded, since a text is taken whole or not at all.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(Stored().has_value()) << "nothing is written before the game writes";
    }
}

// A float no game could have stored (null is what infinity was once written as) costs only its own key.
TEST_F(Preferences, AFloatBeyondTheFloatRangeIsLeftOutAndTheRestKept) {
    // 1e300 fits a double but not a float, whose limit is about 3.4e38, so the text parses and
    // just that key is dropped. 1e400 fits neither and costs the whole text, as the test above
    // shows.
    services.prefs->SetText(
        R"({"int": {"LaunchCounter": 3}, "float": {"far": 1e300, "gone": null, "near": -1e300, "ok": 0.5},)"
        R"( "string": {"TimerMode": "tempBlock"}})");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("TimerMode"), "tempBlock");
    for (const char* key : {"far", "gone", "near"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(log.Count("that key is left out"), 3);
    EXPECT_TRUE(log.Contains("in-memory preferences: \"far\": 1e+300 is not a float; that key is left out"));
    EXPECT_TRUE(services.prefs->SetAsideTexts().empty());
    // No value was set since the restart, yet this frame writes: leaving keys out counts as a
    // change to be saved.
    Step();
    ASSERT_TRUE(Stored().has_value()) << "the file is written again without them";
    log.Clear();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), 3);
    // The rewritten text no longer holds the three keys, so the message does not come back at each
    // start.
    EXPECT_EQ(log.Count("that key is left out"), 0);
}

// A store whose writes fail until told otherwise.
class FlakyStore : public MemoryPrefsStore {
public:
    bool failing = true;
    // Follows the store's contract: an error text means failure, an empty optional means the text
    // was written.
    std::optional<std::string> Write(std::string_view text) override {
        if (failing) return std::string("disk full");
        return MemoryPrefsStore::Write(text);
    }
};

TEST_F(Preferences, AFailedWriteIsLoggedOnceAndRetriedAtTheNextFlush) {
    auto store = std::make_shared<FlakyStore>();
    // Replaces the fixture's store in the running service. The test keeps its own shared pointer
    // to switch the failure off and read the text.
    Engine().Get<PreferenceService>().UseStore(store);
    PlayerPrefs::SetInt("FinishGlobal", 4);
    Step(3);
    // Three frames pass with the store failing, but the log gets one line rather than one per
    // frame.
    EXPECT_EQ(log.Count("Cannot save preferences to in-memory preferences: disk full"), 1);
    EXPECT_FALSE(store->Text().has_value());
    store->failing = false;
    // Nothing is set again before this frame, so the value arrives only because the failed write
    // left it pending.
    Step();
    ASSERT_TRUE(store->Text().has_value());
    std::string error;
    // Parsed rather than searched as text, so that the type is checked as well: std::get throws
    // unless the value is an int32_t.
    auto saved = PrefsFormat::Parse(*store->Text(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(std::get<int32_t>(saved->at("FinishGlobal")), 4);
}

}  // namespace
