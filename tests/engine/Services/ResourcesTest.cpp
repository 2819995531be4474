/*
 * Loads JSON records through the resource service and checks what the caller gets: a cached
 * record, null without a log line for a missing file, or null and one error line for a bad one.
 * The from_json overloads turn parsed JSON into records, and what they throw ends up in that error
 * line. The last two tests cover the shipped settings and the path helpers that keep reads and
 * writes inside a base folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>
#include "engine/Services/Json.h"

#include "engine/Services/Paths.h"
#include "engine/Services/Resources.h"
#include "engine/Services/Settings.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

struct CarRecord {
    std::string name;
    float speed = 0;
};
struct GarageRecord {
    std::string title;
    std::vector<CarRecord> cars;
};

// nlohmann finds these overloads by argument-dependent lookup, so they must stay in the namespace
// of the records. at() throws on a missing key, so the default speed of 0 never hides a missing
// field.
void from_json(const nlohmann::json& j, CarRecord& car) {
    j.at("name").get_to(car.name);
    j.at("speed").get_to(car.speed);
}

void from_json(const nlohmann::json& j, GarageRecord& garage) {
    j.at("title").get_to(garage.title);
    // Each element goes through the CarRecord overload, so one bad car fails the whole garage.
    j.at("cars").get_to(garage.cars);
    // A rule of the record itself, reported like a type error.
    if (garage.cars.empty()) throw std::runtime_error("a garage needs at least one car");
}

class ResourceLoading : public testing_support::HeadlessEngine {
protected:
    ResourceLoading() { Engine().Get<ResourceService>().SetRoot(std::string(GARAGE_TEST_FIXTURES) + "/resources"); }
    // Error lines carry the full path, so this must build it from the same root as the
    // constructor.
    std::string File(const std::string& name) const {
        return std::string(GARAGE_TEST_FIXTURES) + "/resources/" + name + ".json";
    }
};

TEST_F(ResourceLoading, LoadsATypedRecordAndCachesItUntilUnloaded) {
    auto garage = Resources::Load<GarageRecord>("garage");
    ASSERT_TRUE(garage);
    EXPECT_EQ(garage->title, "Main garage");
    ASSERT_EQ(garage->cars.size(), 2u);
    EXPECT_EQ(garage->cars[1].name, "Truck");
    EXPECT_EQ(garage->cars[1].speed, 1.5f);
    EXPECT_EQ(Resources::Load<GarageRecord>("garage"), garage);
    Resources::Unload("garage");
    auto again = Resources::Load<GarageRecord>("garage");
    // The first record is still held and readable after Unload, so the reload cannot pass by
    // reusing its address.
    EXPECT_NE(again, garage);
    EXPECT_EQ(again->title, garage->title);
}

TEST_F(ResourceLoading, AMissingFileGivesNullWithoutALogLine) {
    EXPECT_FALSE(Resources::Load<GarageRecord>("Generation/NoSuchCar"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceLoading, AMalformedFileGivesNullAndOneLineNamingTheFileThePlaceAndTheProblem) {
    struct Row {
        const char* path;
        std::string line;
    };
    const Row rows[] = {
        {"garage_syntax", "Resource " + File("garage_syntax") +
                              ": line 4, column 35: syntax error while parsing object - unexpected string literal; "
                              "expected '}'"},
        {"garage_missing_field", "Resource " + File("garage_missing_field") + ": at /cars/1: key 'speed' not found"},
        {"garage_wrong_type",
         "Resource " + File("garage_wrong_type") + ": at /cars/0/speed: type must be number, but is string"},
        {"garage_rule", "Resource " + File("garage_rule") + ": a garage needs at least one car"},
        {"garage_overflow", "Resource " + File("garage_overflow") +
                                ": at /cars/1/speed (line 5, column 32): the number 1e400 is too large for any "
                                "number type"},
        {"garage_beyond_float",
         "Resource " + File("garage_beyond_float") + ": at /cars/0/speed: the number 1e+300 is too large for a float"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // The check below compares the full list of errors, so lines from the row before must go
        // first.
        log.Clear();
        EXPECT_FALSE(Resources::Load<GarageRecord>(row.path));
        EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{row.line}));
    }
}

TEST_F(ResourceLoading, APathLeavingTheAssetsFolderIsRefused) {
    // This path leads back to the existing garage fixture, so the refusal comes from leaving the
    // folder and not from a missing file.
    EXPECT_FALSE(Resources::Load<GarageRecord>("../resources/garage"));
    EXPECT_FALSE(Resources::Load<GarageRecord>("/etc/passwd"));
    EXPECT_EQ(log.Count("leaves the assets folder"), 2);
}

TEST(SettingsFile, TheShippedSettingsLoadAndNameTheLinkHosts) {
    // A plain engine without SetRoot, so the settings come from the default assets folder and not
    // the fixtures.
    Engine engine;
    auto settings = engine.Get<ResourceService>().Load<Settings>("settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->AllowedHosts(),
              (std::vector<std::string>{"www.garage-studio.example", "store.garage-studio.example"}));
    EXPECT_EQ(settings->language, "");
}

TEST(Paths, HelpersRefuseAPathThatLeavesTheirBaseFolder) {
    testing_support::TempDir base;
    // "a/../../x" goes one folder down and two up, so it ends outside although it starts inside.
    const char* refused[] = {"", "/etc/passwd", "..", "../x", "a/../../x", "a/b/../../../x"};
    for (const char* path : refused) EXPECT_FALSE(Paths::Under(base.Path(), path)) << path;
    // Stepping back is fine while the path stays inside; the result comes back with the ".."
    // resolved.
    EXPECT_EQ(Paths::Under(base.Path(), "a/../b.json"), base.Path() / "b.json");
    EXPECT_TRUE(Paths::WriteText(base.Path(), "lists/animations.json", "[]"));
    EXPECT_EQ(Paths::ReadText(base.Path(), "lists/animations.json"), "[]");
    EXPECT_FALSE(Paths::WriteText(base.Path(), "../escaped.json", "[]"));
    // The false result alone would not show that nothing was written beside the base folder.
    EXPECT_FALSE(std::filesystem::exists(base.Path().parent_path() / "escaped.json"));
}

}  // namespace
