/*
 * Checks the C++ event table that CreateEventsAsset writes from skeleton data: its exact text, its
 * replacement on a second run, and the refusal of bad names and folders. Each test takes its data
 * from a fixture file or a small inline JSON text, runs the generator into the scratch folder,
 * then compares the written file with the captured log. A sink that reads the file back whenever
 * success is logged ties the two together in time.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "ToolsFixture.h"
#include "animation/CreateEvents.h"
#include "animation/SkeletonNames.h"
#include "engine/Skeleton/SkeletonJson.h"
// Compiled here too, so the generated shape is known to build against the game's event-table base.
#include "fixtures/animation/golden/Toy_SkeletonDataEvents.h"

using SpineCustom::Generate::CreateEvents;
using SpineCustom::Generate::SkeletonNames;

namespace {

const std::string kSuccess = "Event Provider creation is successful";

engine::SkeletonDataPtr WithEvents(const std::string& eventsJson) {
    // The argument is pasted in as it stands, so it must be a whole JSON value: "[]" gives a
    // skeleton with one bone, an empty default skin and no events.
    std::string text = R"({"bones": [{"name": "root"}], "skins": {"default": {}}, "events": )" + eventsJson + "}";
    return engine::SkeletonJson::Parse(text, "Small", "Small.json");
}

// Records the text of `table` at each moment the success line is logged.
class CreateEventsTest : public ToolsFixture {
protected:
    CreateEventsTest() {
        _sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
            if (text == kSuccess) textAtSuccess.push_back(ReadFile(table));
        });
    }
    // The sink holds this, so it has to go before table and textAtSuccess do; a destructor's body
    // runs ahead of the destruction of the members.
    ~CreateEventsTest() override { engine::Log::RemoveSink(_sink); }

    std::filesystem::path table = out / "Toy_SkeletonDataEvents.h";
    std::vector<std::string> textAtSuccess;

private:
    int _sink;
};

// Fails the build if the generated class leaves a pure virtual function of its base without a
// body.
static_assert(!std::is_abstract_v<SpineCustom::Core::Provider::Event::Toy_SkeletonDataEvents>);

TEST_F(CreateEventsTest, WritesTheGoldenTableWithOneBranchPerEventOfTheData) {
    engine::SkeletonDataPtr data = SkeletonNames::Read(Fixture("Toy_SkeletonData.json"));
    ASSERT_TRUE(CreateEvents::CreateEventsAsset("Toy_SkeletonDataEvents", out.Path(), *data));
    std::string golden = ReadFile(Fixture("golden/Toy_SkeletonDataEvents.h"));
    EXPECT_EQ(ReadFile(table), golden);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kSuccess});
    // Matches only if the file was complete on disk, not still buffered, when the line was logged.
    EXPECT_EQ(textAtSuccess, std::vector<std::string>{golden});
}

TEST_F(CreateEventsTest, ASecondRunWritesTheFileAnewAndLogsOnlyOnceItIsWritten) {
    engine::SkeletonDataPtr data = SkeletonNames::Read(Fixture("Toy_SkeletonData.json"));
    // Were success logged before the write, the first recorded text would be this one.
    WriteFile(table, "// edited by hand\nclass Toy_SkeletonDataEvents {};\n");
    ASSERT_TRUE(CreateEvents::CreateEventsAsset("Toy_SkeletonDataEvents", out.Path(), *data));
    ASSERT_TRUE(CreateEvents::CreateEventsAsset("Toy_SkeletonDataEvents", out.Path(), *data));
    std::string golden = ReadFile(Fixture("golden/Toy_SkeletonDataEvents.h"));
    EXPECT_EQ(ReadFile(table), golden);
    EXPECT_EQ(textAtSuccess, (std::vector<std::string>{golden, golden}));
}

TEST_F(CreateEventsTest, DataWithoutEventsGivesAnEmptyCustomEventHandler) {
    ASSERT_TRUE(CreateEvents::CreateEventsAsset("Toy_SkeletonDataEvents", out.Path(), *WithEvents("[]")));
    std::string text = ReadFile(table);
    EXPECT_NE(
        text.find("    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) override {}\n"
                  "    void TrackEntryStart("),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("event.Name()"), std::string::npos);
}

TEST_F(CreateEventsTest, RejectedNamesAndFailedWritesLogNoSuccess) {
    WriteFile(out / "NotAFolder", "a file where the folder should be");
    struct Row {
        std::string assetName;
        std::string events;
        std::filesystem::path folder;
        std::string error;
    };
    // One bad name rejects the whole table, so Goes_event beside Honk-event is not written either.
    // The third row's name would lead from gen back to the path of table, and the fourth has a
    // plain file where its folder should be.
    const Row rows[] = {
        {"Toy_SkeletonDataEvents", R"(["Goes_event", "Honk-event"])", out.Path(),
         "Toy_SkeletonDataEvents: \"Honk-event\" is not a C++ identifier; nothing was written"},
        {"Toy_SkeletonDataEvents", R"(["Say \"hi\""])", out.Path(), "Toy_SkeletonDataEvents: \"Say \"hi\"\" is not"},
        {"../Toy_SkeletonDataEvents", R"(["Goes_event"])", out / "gen",
         "Event table name: \"../Toy_SkeletonDataEvents\" is not a C++ identifier"},
        {"Toy_SkeletonDataEvents", R"(["Goes_event"])", out / "NotAFolder", "Cannot write "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        log.Clear();
        EXPECT_FALSE(CreateEvents::CreateEventsAsset(row.assetName, row.folder, *WithEvents(row.events)));
        EXPECT_FALSE(log.Contains(kSuccess));
        ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        // Only the start is compared, so a row can leave out the rest of a message, as "Cannot
        // write " does.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error)[0].substr(0, row.error.size()), row.error);
    }
    EXPECT_FALSE(std::filesystem::exists(table));
    EXPECT_FALSE(std::filesystem::exists(out / "gen"));
}

}  // namespace
