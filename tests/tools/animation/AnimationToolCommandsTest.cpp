/*
 * Runs the animation tools' command line in-process against a project root and a data folder that
 * belong to the test. The fixture writes the settings that name the output folders, and Run puts
 * the root and data options ahead of the command under test. The tests then compare the exit
 * status, the written files, the log and the printed text: 0 is success, while 2 is the status of
 * a refused or failed command. Generated headers are compared in full with the golden files.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "animation/AnimationToolCommands.h"

namespace {

// A project root with its settings files; commands run in-process.
class AnimationToolCommandsTest : public ToolsFixture {
protected:
    AnimationToolCommandsTest() {
        // The folders are relative to the root given to Run: animation enumerations land in
        // src/anim/ below it, for example. PatchJSON is instead taken below the data folder.
        WriteSettings(R"({"PatchGenerationAnimationEnum": "src/anim/", "PatchGenerationSkinEnum": "src/skin/",
                          "PatchGenerationEvents": "src/events/", "PatchJSON": "Lists/"})");
        WriteFile(out / "tools/animation/EventProviderConfig.json", R"({"NameJSON": "EventProviders"})");
    }
    void WriteSettings(const std::string& text) { WriteFile(out / "tools/animation/SettingsPluginSpine.json", text); }

    int Run(std::vector<std::string> args) {
        // The program name has to come first, as in a real argv, followed by the options shared by
        // every command here.
        args.insert(args.begin(),
                    {"animation-tools", "--root", out.Path().string(), "--data-dir", data.Path().string()});
        // Filled only after the insertion above, because the pointers refer to the strings inside
        // `args` and growing that vector would invalidate them.
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        // Leaves `printed` with the output of the latest command alone.
        printed.str("");
        return game::AnimationToolCommands::Run(static_cast<int>(argv.size()), argv.data(), printed);
    }

    std::string toy = Fixture("Toy_SkeletonData.json").string();
    std::ostringstream printed;
};

TEST_F(AnimationToolCommandsTest, GeneratesIntoTheConfiguredFolders) {
    EXPECT_EQ(Run({"enum", toy, "--name", "Toy_SkeletonData"}), 0);
    EXPECT_EQ(Run({"enum", toy, "--kind", "skin-types", "--name", "Toy_SkeletonDataSkinType"}), 0);
    EXPECT_EQ(Run({"enum", toy, "--kind", "skin-names", "--name", "Toy_SkeletonDataSkinName"}), 0);
    EXPECT_EQ(Run({"events", toy, "--name", "Toy_SkeletonDataEvents"}), 0);
    // Both skin kinds share one folder, and `enum` without --kind goes to the animation folder.
    const std::pair<std::string, std::string> files[] = {
        {"src/anim/", "Toy_SkeletonData.h"},
        {"src/skin/", "Toy_SkeletonDataSkinType.h"},
        {"src/skin/", "Toy_SkeletonDataSkinName.h"},
        {"src/events/", "Toy_SkeletonDataEvents.h"},
    };
    for (const auto& [folder, file] : files) {
        EXPECT_EQ(ReadFile(out / (folder + file)), ReadFile(Fixture("golden/" + file))) << file;
    }
}

// The default folder of event tables is in the game's sources, where tables are edited by hand once generated.
TEST_F(AnimationToolCommandsTest, EventsKeepsAnExistingTableUnlessForced) {
    // Differs from the golden table, so both keeping it and replacing it can be seen in the file's
    // text.
    const std::string edited = "// edited by hand\nclass Toy_SkeletonDataEvents {};\n";
    std::filesystem::path table = out / "src/events/Toy_SkeletonDataEvents.h";
    WriteFile(table, edited);
    EXPECT_EQ(Run({"events", toy, "--name", "Toy_SkeletonDataEvents"}), 2);
    EXPECT_EQ(ReadFile(table), edited);
    EXPECT_TRUE(log.Contains(table.string() + " exists and may hold edits made by hand: it was left as it is "
                                              "(--force writes it anew)"))
        << testing::PrintToString(log.Texts());
    // The log is not cleared in between, so this absence also proves that the success message
    // checked below comes from the forced run.
    EXPECT_FALSE(log.Contains("Event Provider creation is successful"));

    EXPECT_EQ(Run({"events", toy, "--name", "Toy_SkeletonDataEvents", "--force"}), 0);
    EXPECT_EQ(ReadFile(table), ReadFile(Fixture("golden/Toy_SkeletonDataEvents.h")));
    EXPECT_TRUE(log.Contains("Event Provider creation is successful"));
}

TEST_F(AnimationToolCommandsTest, FoldersOutsideTheRootAndBadInputFailWithStatusTwo) {
    struct Row {
        std::string settings;
        std::vector<std::string> args;
        std::string error;
    };
    // The third folder starts inside the root but resolves to ../escape/, so looking at the start
    // of the path would not catch it. The fourth row misspells a settings key, which must be
    // reported rather than ignored.
    const Row rows[] = {
        {R"({"PatchGenerationAnimationEnum": "../escape/"})",
         {"enum", toy, "--name", "Toy_SkeletonData"},
         "the folder \"../escape/\" lies outside the project root"},
        {R"({"PatchGenerationEvents": "/tmp/"})",
         {"events", toy, "--name", "Toy_SkeletonDataEvents"},
         "the folder \"/tmp/\" lies outside the project root"},
        {R"({"PatchGenerationSkinEnum": "src/../../escape/"})",
         {"enum", toy, "--kind", "skin-names", "--name", "Toy_SkeletonDataSkinName"},
         "lies outside the project root"},
        {R"({"PatchGenerationEvent": "src/"})",
         {"events", toy, "--name", "Toy_SkeletonDataEvents"},
         "/PatchGenerationEvent: not a member of the settings"},
        {"{}", {"events", (out / "absent.json").string(), "--name", "Absent"}, "cannot read the skeleton file"},
        {"{}", {"enum", toy, "--name", "Toy-SkeletonData"}, "is not a C++ identifier"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        // Cleared for each row, so a message from an earlier row cannot satisfy this one.
        log.Clear();
        WriteSettings(row.settings);
        EXPECT_EQ(Run(row.args), 2);
        EXPECT_TRUE(log.Contains(row.error)) << testing::PrintToString(log.Texts());
    }
    // The first and third rows would have written beside the root and the fourth below src, so
    // neither folder may exist after the loop.
    EXPECT_FALSE(std::filesystem::exists(out.Path().parent_path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(out / "src"));
    // An unknown kind fails as well; the empty settings of the last row are still in force here.
    EXPECT_EQ(Run({"enum", toy, "--kind", "bones", "--name", "X"}), 2);
}

TEST_F(AnimationToolCommandsTest, ListsLiveInTheDataFolderAndListingKeepsThem) {
    EXPECT_EQ(Run({"event-providers", "add", "Car_1_SkeletonDataEvents"}), 0);
    EXPECT_EQ(Run({"event-providers", "add", "Cat_SkeletonDataEvents"}), 0);
    EXPECT_EQ(Run({"event-providers", "list"}), 0);
    EXPECT_EQ(printed.str(), "Car_1_SkeletonDataEvents\nCat_SkeletonDataEvents\n");
    // Listed a second time to show that reading the list leaves it unchanged. The expected text
    // appears once because Run empties `printed`.
    EXPECT_EQ(Run({"event-providers", "list"}), 0);
    EXPECT_EQ(printed.str(), "Car_1_SkeletonDataEvents\nCat_SkeletonDataEvents\n");

    EXPECT_EQ(Run({"compressed", "add", "Art/car.png", "--max-size", "1024", "--use"}), 0);
    EXPECT_EQ(Run({"compressed", "add", "Art/cat.png", "--format-android", "5"}), 0);
    EXPECT_EQ(Run({"compressed", "remove", "Art/car.png"}), 0);
    // Only the cat is left, with the 5 it was given; options not passed are stored as 0 or false.
    // The 1024 and the true value of Use went away with the car's entry.
    EXPECT_EQ(ReadFile(data / "Lists/editor.json"),
              R"({"CompressPlatformModel":[{"Path":"Art/cat.png","TextureFormatIOS":0,"TextureFormatAndroid":5,)"
              R"("CompressionQualityIOS":0,"CompressionQualityAndroid":0,"MaxSize":0,"Use":false}]})");
}

}  // namespace
