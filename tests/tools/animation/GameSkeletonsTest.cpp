/*
 * Compares the enumeration headers kept in the project with what CreateEnum writes today from the
 * skeleton files, and checks that the car's event table fits the car's data. One table of rows
 * drives the first two tests: one regenerates each header into a scratch folder and compares the
 * text, the other compares the rows with the files on disk, so that none is left out. The last
 * test needs no generator: it passes the names of the car's events to the table inside a headless
 * engine and records which callbacks are raised.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "animation/CreateEnum.h"
#include "animation/SettingsPluginSpine.h"
#include "animation/SkeletonNames.h"
#include "engine/Core/Event.h"
#include "engine/Skeleton/SkeletonEvent.h"
#include "engine/Skeleton/TrackEntry.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Car_1_SkeletonDataEvents.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "support/HeadlessEngine.h"

using SpineCustom::Generate::CreateEnum;
using SpineCustom::Generate::SkeletonNames;

namespace {

namespace fs = std::filesystem;

// GARAGE_SOURCE_ASSETS is the assets folder itself; its parent is the base for the folders named
// in the settings as well as for assets/skeletons.
const fs::path kRoot = fs::path(GARAGE_SOURCE_ASSETS).parent_path();

fs::path SkeletonFile(const std::string& name) {
    return kRoot / "assets/skeletons" / (name + ".json");
}

// The code's comments are written by hand; everything else must be what the generator writes.
std::string WithoutComments(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        // Each line is taken with its newline, so the kept lines join up unchanged; a last line
        // without one ends at text.size().
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        // compare gives 0, and the line is dropped, when the first characters after the spaces are
        // two slashes; a comment that follows code stays. The npos test is for a last line of
        // nothing but spaces, where compare would throw. An empty line passes the second test,
        // since its newline is not a space.
        if (line.find_first_not_of(' ') == std::string::npos || line.compare(line.find_first_not_of(' '), 2, "//")) {
            out += line;
        }
        start = end;
    }
    return out;
}

// Looks at the folder's direct entries only. The extension includes its dot, and the set makes the
// result independent of the order in which the directory is listed.
std::set<std::string> Stems(const fs::path& folder, const std::string& extension) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) out.insert(entry.path().stem().string());
    }
    return out;
}

class GameSkeletons : public ToolsFixture {
protected:
    // The output folders come from the project's own settings. If that file cannot be opened,
    // ReadFile gives "<missing>", which is not JSON, and the parse throws.
    game::SettingsPluginSpine settings =
        nlohmann::ordered_json::parse(ReadFile(kRoot / "tools/animation/SettingsPluginSpine.json"))
            .get<game::SettingsPluginSpine>();
};

enum class Kind { Animations, SkinTypes, SkinNames };

struct Row {
    std::string skeleton;
    Kind kind;
    std::string enumName;
};

// Enum names are spelled out because they do not all follow one pattern: the skin names of M go to
// M_MicrobeSkeletonDataSkinName, while its other two enumerations start with M_SkeletonData.
const std::vector<Row> kEnumerations = {
    {"Bolts", Kind::Animations, "Bolts_SkeletonData"},
    {"Car_1", Kind::Animations, "Car_1_SkeletonData"},
    {"Car_1", Kind::SkinTypes, "Car_1_SkeletonDataSkinType"},
    {"Car_1", Kind::SkinNames, "Car_1_SkeletonDataSkinName"},
    {"Cat", Kind::Animations, "Cat_SkeletonData"},
    {"Chest", Kind::Animations, "Chest_SkeletonData"},
    {"Hand_Cat", Kind::Animations, "Hand_Cat_SkeletonData"},
    {"Ikons", Kind::Animations, "Ikons_SkeletonData"},
    {"Ikons", Kind::SkinTypes, "Ikons_SkeletonDataSkinType"},
    {"Ikons", Kind::SkinNames, "Ikons_SkeletonDataSkinName"},
    {"imported", Kind::Animations, "imported_SkeletonData"},
    {"imported", Kind::SkinTypes, "imported_SkeletonDataSkinType"},
    {"imported", Kind::SkinNames, "imported_SkeletonDataSkinName"},
    {"insects", Kind::Animations, "insects_SkeletonData"},
    {"insects", Kind::SkinTypes, "insects_SkeletonDataSkinType"},
    {"insects", Kind::SkinNames, "insects_SkeletonDataSkinName"},
    {"Microbe", Kind::Animations, "Microbe_SkeletonData"},
    {"Microbe", Kind::SkinTypes, "Microbe_SkeletonDataSkinType"},
    {"Microbe", Kind::SkinNames, "Microbe_SkeletonDataSkinName"},
    {"Microbs", Kind::Animations, "Microbs_SkeletonData"},
    {"Microbs", Kind::SkinTypes, "Microbs_SkeletonDataSkinType"},
    {"Microbs", Kind::SkinNames, "Microbs_SkeletonDataSkinName"},
    {"M", Kind::Animations, "M_SkeletonData"},
    {"M", Kind::SkinTypes, "M_SkeletonDataSkinType"},
    {"M", Kind::SkinNames, "M_MicrobeSkeletonDataSkinName"},
    {"M_DerustMicrobes", Kind::Animations, "M_DerustMicrobesSkeletonData"},
    {"Wheel", Kind::Animations, "Wheel_SkeletonData"},
    {"s", Kind::Animations, "s_SkeletonData"},
    {"Tutorial_Hand_002", Kind::Animations, "Tutorial_Hand_002_SkeletonData"},
};

TEST_F(GameSkeletons, TheGamesEnumerationsAreWhatTheGeneratorWritesFromTheSkeletonFiles) {
    for (const Row& row : kEnumerations) {
        SCOPED_TRACE(row.enumName);
        engine::SkeletonDataPtr data = SkeletonNames::Read(SkeletonFile(row.skeleton));
        std::vector<std::string> names = row.kind == Kind::Animations  ? SkeletonNames::Animations(*data)
                                         : row.kind == Kind::SkinTypes ? SkeletonNames::SkinTypes(*data)
                                                                       : SkeletonNames::SkinNames(*data);
        // Skin types and skin names share a folder. The setting must be a relative path, as out /
        // folder with an absolute one would drop out and write to the real place.
        const std::string& folder =
            row.kind == Kind::Animations ? settings.PatchGenerationAnimationEnum : settings.PatchGenerationSkinEnum;
        ASSERT_TRUE(CreateEnum::Create(row.enumName, names, out / folder));
        // Only the project's header is stripped, so a whole-line comment written by the generator
        // would fail the comparison.
        EXPECT_EQ(ReadFile(out / folder / (row.enumName + ".h")),
                  WithoutComments(ReadFile(kRoot / folder / (row.enumName + ".h"))));
    }
}

// A skeleton file or an enumeration added later must join the check above.
TEST_F(GameSkeletons, EverySkeletonFileAndEveryEnumerationIsChecked) {
    std::set<std::string> skeletons{"test_rig"};       // the engine's own test skeleton has no enumerations
    std::set<std::string> enumerations{"SampleEnum"};  // a sample that no skeleton uses
    for (const Row& row : kEnumerations) {
        skeletons.insert(row.skeleton);
        enumerations.insert(row.enumName);
    }
    // Equality works both ways: a file without a row fails, and so does a row without a file.
    // Car_1 fills three rows but counts once in the set.
    EXPECT_EQ(Stems(kRoot / "assets/skeletons", ".json"), skeletons);
    std::set<std::string> written = Stems(kRoot / settings.PatchGenerationAnimationEnum, ".h");
    written.merge(Stems(kRoot / settings.PatchGenerationSkinEnum, ".h"));
    EXPECT_EQ(written, enumerations);
}

// The car's table raises its seven callbacks from custom events: each must be an event of the car's data.
class GameEventTables : public testing_support::HeadlessEngine {};

TEST_F(GameEventTables, TheCarDataHasAnEventForEveryCallbackOfTheCarTable) {
    auto& object = Create("Car");
    auto& car = object.AddComponent<game::ESpineComponent>();
    auto& table = object.AddComponent<SpineCustom::Core::Provider::Event::Car_1_SkeletonDataEvents>();
    table._spineComponent = &car;
    // A multiset, so that a callback raised twice fails as well as one that is never raised. It is
    // declared before the subscriptions, whose handlers refer to it, and so outlives them.
    std::multiset<std::string> raised;
    std::vector<engine::Subscription> subscriptions;
    const std::pair<const char*, engine::Event<>*> callbacks[] = {
        {"OnGoes", &car.OnGoes},   {"OnGoesBack", &car.OnGoesBack}, {"OnStopMotor", &car.OnStopMotor},
        {"OnWheel", &car.OnWheel}, {"OnIdle", &car.OnIdle},         {"OnStartMotor", &car.OnStartMotor},
        {"OnObves", &car.OnObves},
    };
    for (const auto& [name, event] : callbacks) {
        subscriptions.push_back(event->Add([&raised, name = std::string(name)] { raised.insert(name); }));
    }
    engine::SkeletonDataPtr data = SkeletonNames::Read(SkeletonFile("Car_1"));
    // Each event name of the data goes straight into the table, with no animation playing. A name
    // that raises no callback leaves the result as it is.
    for (const std::string& name : data->Events()) {
        table.TrackEntryCustomEvents(engine::TrackEntry{}, engine::SkeletonEvent(name, 0));
    }
    EXPECT_EQ(raised, (std::multiset<std::string>{"OnGoes", "OnGoesBack", "OnStopMotor", "OnWheel", "OnIdle",
                                                  "OnStartMotor", "OnObves"}));
}

}  // namespace
