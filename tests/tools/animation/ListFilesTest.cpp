/*
 * Covers the JSON list files of the animation tools, from the plain load and save functions up to
 * the two classes that keep lists in them, SettingsPluginSpine and EventProviderConfig. Files are
 * placed under the persistent data folder, which the fixture points at a scratch folder, so each
 * test starts without a list file. Most tests change a list through its class and then look at the
 * file, or load it with a fresh object, to tell what was saved from what is only in memory. The
 * difference matters because the operations treat a missing file differently: some keep the list
 * in memory and some empty it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "animation/EventProviderConfig.h"
#include "animation/LoadJSON.h"
#include "animation/SaveJSON.h"
#include "animation/SettingsPluginSpine.h"

using namespace game;

namespace {

const std::string kMissing = "The requested file does not exist at this path.";

class ListFilesTest : public ToolsFixture {
protected:
    // The four numbers differ from each other, so two members swapped in the JSON text would show.
    // Tests tell entries of the same path apart by maxSize.
    static CompressedModel Model(const std::string& path, int maxSize) { return {path, 1, 2, 3, 4, maxSize, true}; }

    SettingsPluginSpine
        settings;  // the list file is data/Plugins/SpineAnimationPlugin/Scripts/Core/JSON/Save/editor.json
    // Built from the defaults of PatchJSON and NameCompressedJSON plus ".json"; a change to either
    // default moves the file away from this path.
    std::filesystem::path compressionFile = data / "Plugins/SpineAnimationPlugin/Scripts/Core/JSON/Save/editor.json";
};

TEST_F(ListFilesTest, RecordsRoundTripThroughTheirJsonText) {
    CompressedJSON compression{{Model("Art/car.png", 1024), {"Art/cat.png", 0, 5, 50, 100, 512, false}}};
    ASSERT_TRUE(SaveJSON::SaveFileJSON(compression, data / "compression.json"));
    // The exact text also fixes the order of the members and the absence of spaces, which a round
    // trip alone would not notice.
    EXPECT_EQ(ReadFile(data / "compression.json"),
              R"({"CompressPlatformModel":[)"
              R"({"Path":"Art/car.png","TextureFormatIOS":1,"TextureFormatAndroid":2,"CompressionQualityIOS":3,)"
              R"("CompressionQualityAndroid":4,"MaxSize":1024,"Use":true},)"
              R"({"Path":"Art/cat.png","TextureFormatIOS":0,"TextureFormatAndroid":5,"CompressionQualityIOS":50,)"
              R"("CompressionQualityAndroid":100,"MaxSize":512,"Use":false}]})");
    EXPECT_EQ(LoadJSON::LoadFileJSON<CompressedJSON>(data / "compression.json"), compression);

    EventProviderData tables{{{"Car_1_SkeletonDataEvents"}, {"Cat_SkeletonDataEvents"}}};
    ASSERT_TRUE(SaveJSON::SaveFileJSON(tables, data / "tables.json"));
    EXPECT_EQ(ReadFile(data / "tables.json"),
              R"({"Data":[{"Name":"Car_1_SkeletonDataEvents"},{"Name":"Cat_SkeletonDataEvents"}]})");
    EXPECT_EQ(LoadJSON::LoadFileJSON<EventProviderData>(data / "tables.json"), tables);
}

TEST_F(ListFilesTest, LoadingAMissingFileLogsAndGivesNothing) {
    // A missing file is an ordinary result, an empty optional and one log line, unlike a broken
    // file, which throws.
    EXPECT_EQ(LoadJSON::LoadFileJSON<EventProviderData>(data / "absent.json"), std::nullopt);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kMissing});
}

TEST_F(ListFilesTest, ABrokenFileIsAnErrorNamingIt) {
    // In order: text cut short, a misspelt member, an object where the list belongs, and a number
    // where the name belongs.
    const std::string rows[] = {"{", R"({"Data": [{"Nom": "A"}]})", R"({"Data": {"Name": "A"}})",
                                R"({"Data": [{"Name": 7}]})"};
    for (const std::string& text : rows) {
        SCOPED_TRACE(text);
        WriteFile(data / "broken.json", text);
        try {
            LoadJSON::LoadFileJSON<EventProviderData>(data / "broken.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message must begin with the file's path. The JSON library's own exceptions do
            // not derive from std::runtime_error, so one that came through unconverted would miss
            // this handler and fail the test.
            EXPECT_EQ(std::string(e.what()).rfind((data / "broken.json").string() + ": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(ListFilesTest, ListFilesStayInsideThePersistentDataFolder) {
    EXPECT_EQ(LoadJSON::PathJson("Save/editor"), data / "Save/editor.json");
    // In the second name, Save cancels the first ".." and the other one leaves the folder. The
    // third is absolute, so joining it to the data folder would discard that folder.
    for (const std::string name : {"../editor", "Save/../../editor", "/tmp/editor"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(LoadJSON::PathJson(name), std::nullopt);
        EXPECT_TRUE(log.Contains("Refused a path outside " + data.Path().string()));
    }
    // The same rule must hold when the path comes from the settings: "../" and "editor" would put
    // the file beside the data folder, and Save has to report failure instead.
    settings.PatchJSON = "../";
    settings.CompressedJSON.CompressPlatformModel.push_back(Model("Art/car.png", 64));
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "editor.json"));
}

TEST_F(ListFilesTest, AMissingEventTableListReadsAsEmptySoTheFirstAddCreatesIt) {
    EventProviderConfig config;
    config.NameJSON = "EventProviders";
    std::filesystem::path file = data / "Plugins/SpineAnimationPlugin/Scripts/Core/JSON/Save/EventProviders.json";

    ASSERT_TRUE(config.AddNewEventProvider("Car_1_SkeletonDataEvents"));
    EXPECT_EQ(ReadFile(file), R"({"Data":[{"Name":"Car_1_SkeletonDataEvents"}]})");
    // One line only: the list is looked for once, found missing, and then created by the save.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kMissing});

    EventProviderConfig later;
    later.NameJSON = "EventProviders";
    ASSERT_TRUE(later.AddNewEventProvider("Cat_SkeletonDataEvents"));
    // The later object starts with an empty list of its own, so the first name can only have come
    // from the file. New names go to the end.
    EXPECT_EQ(later.GetListDictionary(),
              (std::vector<EventProviderList>{{"Car_1_SkeletonDataEvents"}, {"Cat_SkeletonDataEvents"}}));
}

TEST_F(ListFilesTest, GetListDictionaryWritesTheListInMemoryAndReadsItBack) {
    EventProviderConfig config;
    config.NameJSON = "EventProviders";
    config.SettingsConfig.PatchJSON = "Lists/";
    // The write comes first, so even an empty list leaves a file behind, and the Lists folder is
    // made on the way.
    EXPECT_TRUE(config.GetListDictionary().empty());
    EXPECT_EQ(ReadFile(data / "Lists/EventProviders.json"), R"({"Data":[]})");

    config.AllEventProviderList.Data = {{"Wheel_SkeletonDataEvents"}};
    // Had the file been read first, its empty list would have replaced the entry set in memory.
    EXPECT_EQ(config.GetListDictionary(), std::vector<EventProviderList>{{"Wheel_SkeletonDataEvents"}});
    EXPECT_EQ(ReadFile(data / "Lists/EventProviders.json"), R"({"Data":[{"Name":"Wheel_SkeletonDataEvents"}]})");
}

TEST_F(ListFilesTest, LoadOfAMissingCompressionListGivesAnEmptyList) {
    settings.CompressedJSON.CompressPlatformModel.push_back(Model("Art/car.png", 64));
    settings.Load();
    // Load drops what was in memory when there is no file to read; AddCompressedModel, tested
    // below, keeps it.
    EXPECT_TRUE(settings.CompressedJSON.CompressPlatformModel.empty());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kMissing});
}

TEST_F(ListFilesTest, AddCompressedModelKeepsOneEntryPerPathArgument) {
    ASSERT_TRUE(settings.AddCompressedModel("Art/car.png", Model("Art/car.png", 64)));
    // True here means that the path is in the list, not that the list changed: the first entry
    // stays with its size of 64, and 2048 is not taken over.
    ASSERT_TRUE(settings.AddCompressedModel("Art/car.png", Model("Art/car.png", 2048)));
    // The entry is keyed by the path argument, not by the model's own Path.
    ASSERT_TRUE(settings.AddCompressedModel("Art/car.png", Model("Art/other.png", 2048)));
    ASSERT_TRUE(settings.AddCompressedModel("Art/cat.png", Model("Art/cat.png", 128)));

    // A fresh object shows what reached the file rather than what the first one remembers.
    SettingsPluginSpine reread;
    reread.Load();
    EXPECT_EQ(reread.CompressedJSON.CompressPlatformModel,
              (std::vector<CompressedModel>{Model("Art/car.png", 64), Model("Art/cat.png", 128)}));
}

TEST_F(ListFilesTest, AddCompressedModelKeepsTheListInMemoryWhenTheFileIsMissing) {
    settings.CompressedJSON.CompressPlatformModel.push_back(Model("Art/car.png", 64));
    ASSERT_TRUE(settings.AddCompressedModel("Art/cat.png", Model("Art/cat.png", 128)));
    EXPECT_EQ(LoadJSON::LoadFileJSON<CompressedJSON>(compressionFile)->CompressPlatformModel,
              (std::vector<CompressedModel>{Model("Art/car.png", 64), Model("Art/cat.png", 128)}));
}

TEST_F(ListFilesTest, RemoveElementRemovesTheFirstEntryOfThatPathAndSaves) {
    settings.CompressedJSON.CompressPlatformModel = {Model("Art/car.png", 1), Model("Art/cat.png", 2),
                                                     Model("Art/car.png", 3)};
    ASSERT_TRUE(settings.RemoveElement("Art/car.png"));
    // Removing a path that is not listed also counts as success and changes nothing. After both
    // calls the second car entry, of size 3, is still there, behind the cat.
    ASSERT_TRUE(settings.RemoveElement("Art/none.png"));
    EXPECT_EQ(LoadJSON::LoadFileJSON<CompressedJSON>(compressionFile)->CompressPlatformModel,
              (std::vector<CompressedModel>{Model("Art/cat.png", 2), Model("Art/car.png", 3)}));
}

TEST_F(ListFilesTest, SettingsAssetKeepsDefaultsForMembersLeftOutAndRejectsUnknownOnes) {
    auto parsed = nlohmann::ordered_json::parse(R"({"PatchGenerationEvents": "src/events/", "Trigger": false})")
                      .get<SettingsPluginSpine>();
    EXPECT_EQ(parsed.PatchGenerationEvents, "src/events/");
    EXPECT_FALSE(parsed.Trigger);
    EXPECT_EQ(parsed.PatchJSON, "Plugins/SpineAnimationPlugin/Scripts/Core/JSON/Save/");
    EXPECT_EQ(parsed.PatchGenerationAnimationEnum, "Assets/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/");
    EXPECT_EQ(parsed.NameCompressedJSON, "editor");

    // The name lacks its final s. Rejecting it keeps a typing error from quietly leaving the
    // default in force.
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"PatchGenerationEvent": "x/"})").get<SettingsPluginSpine>(),
                 std::runtime_error);
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"Trigger": "yes"})").get<SettingsPluginSpine>(),
                 nlohmann::json::exception);
}

}  // namespace
