// A table of broken asset files. Each is the game's assets with one file broken; the validator must name the file
// and the field, and where the row says so the real game must start on it, report the same line and keep running
// (an abort under the sanitizers would end it with another status).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/Json.h"
#include "support/GameRun.h"
#include "support/TempDir.h"
#include "validator/AssetValidator.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A file that cannot be opened reads as empty text, which Replace then reports as holding no
// match.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, but makes no folders: the file's folder has to exist.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The first occurrence of `from` in `file` becomes `to`.
std::function<void(const fs::path&)> Replace(std::string file, std::string from, std::string to) {
    // The strings are captured by value, since the returned function is called long after the
    // arguments of Replace are gone.
    return [=](const fs::path& assets) {
        // The inner function has run to its end before WriteText opens the file, which would empty
        // it; the text is therefore read in full first.
        WriteText(assets / file, [&] {
            std::string text = ReadText(assets / file);
            size_t at = text.find(from);
            // Without this, a change to the real asset could leave a row that breaks nothing. The
            // exception fails the test and says which text is gone.
            if (at == std::string::npos) throw std::logic_error(file + " holds no " + from);
            return text.replace(at, from.size(), to);
        }());
    };
}

// The value at `pointer` becomes the JSON `value`.
std::function<void(const fs::path&)> Set(std::string file, std::string pointer, nlohmann::ordered_json value) {
    return [=](const fs::path& assets) {
        auto json = nlohmann::ordered_json::parse(ReadText(assets / file));
        // A pointer to an existing value overwrites it, and one to a missing member adds it.
        json[nlohmann::ordered_json::json_pointer(pointer)] = value;
        // Writing the document out again changes its layout, so the rows that use Set expect a
        // field but no line or column.
        WriteText(assets / file, json.dump(1));
    };
}

// Replaces the file with text that need not be JSON. In the row that cuts the log colours short
// the text is 33 characters long, so the error is expected at column 34, just past its end; the
// empty car file gives column 1 for the same reason.
std::function<void(const fs::path&)> Write(std::string file, std::string text) {
    return [=](const fs::path& assets) { WriteText(assets / file, text); };
}

// A polygon of `points` corners on a circle, as the text of a catalog's "points".
std::string Circle(int points) {
    std::string list = "[";
    for (int i = 0; i < points; ++i) {
        double a = 6.283185307 * i / points;
        // With centre 0.5 and radius 0.4 the coordinates stay between 0.1 and 0.9. The first
        // corner, at angle 0, is [0.900000, 0.500000].
        list += (i ? ", [" : "[") + std::to_string(0.5 + 0.4 * std::cos(a)) + ", " +
                std::to_string(0.5 + 0.4 * std::sin(a)) + "]";
    }
    return list + "]";
}

nlohmann::ordered_json ManyCars(int rows) {
    // Starting from an array makes zero rows give [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The library turns a braced list of pairs that each begin with a string into an object, so
    // each row becomes {"Type": "Truck", "Entity": "Car_Truck"}.
    for (int i = 0; i < rows; ++i) list.push_back({{"Type", "Truck"}, {"Entity", "Car_Truck"}});
    return list;
}

// A PNG signature and header that claim 100000 x 100000 pixels.
std::string HugePngHeader() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,    0,    13,   'I', 'H', 'D',
                                   'R',  0,   1,   0x86, 0xA0, 0,    1,   0x86, 0xA0, 8, 6, 0, 0, 0};
    // The length is passed because the bytes contain zeros: a string built from the pointer alone
    // would end at the first one.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadAsset {
    const char* name;
    // Receives the test's own copy of the assets folder and must change files only there.
    std::function<void(const fs::path&)> breakIt;
    // What the validator and, with `playIt`, the game say: the file and the field.
    std::string problem;
    bool playIt = false;
};

// GoogleTest finds this by the type of its argument and prints the name instead of the raw bytes
// of the row. It has to stay in the namespace of BadAsset for that.
void PrintTo(const BadAsset& row, std::ostream* out) {
    *out << row.name;
}

// Used with 400 digits, beyond the roughly 1.8e308 that a double can hold, so even an integer
// without an exponent is too large.
std::string Digits(size_t count) {
    return std::string(count, '9');
}

// Numbers like 1e400 go in through Replace, as text, because a JSON value built in memory cannot
// hold them. Putting {"Version": in place of the first brace, with a space after it, takes 12
// characters, so the number starts at column 13, provided the file opens with that brace. 1e300 is
// a different case: it fits a double but not a float, and its message has no line or column.
const std::vector<BadAsset>& Table() {
    static const std::vector<BadAsset> rows = {
        {"SettingsNumberTooLarge", Replace("settings.json", "\"language\": \"\"", "\"language\": 1e400"),
         "settings.json: at /language (line 5, column 15): the number 1e400 is too large for any number type", true},
        {"SettingsHostNoLinkOpens", Set("settings.json", "/makerHost", "evil host"),
         "settings.json: at /makerHost: the link https://evil host/ cannot be opened"},
        {"SettingsMissing", [](const fs::path& a) { fs::remove(a / "settings.json"); },
         "settings.json: the file is missing"},
        {"LogColourNumberTooLarge", Replace("ColorLogConfig.json", "[1, 0.25, 0.25, 1]", "[1e400, 0.25, 0.25, 1]"),
         "ColorLogConfig.json: at /ColorLogModels/0/Color/0 (line 3, column 34): the number 1e400 is too large", true},
        {"LogColourCutShort", Write("ColorLogConfig.json", "{\"ColorLogModels\": [{\"Type\": \"Err"),
         "ColorLogConfig.json: line 1, column 34: syntax error"},
        {"CarsLongInteger", Replace("EntityConfig.json", "{", "{\"Version\": " + Digits(400) + ", "),
         "EntityConfig.json: at /Version (line 1, column 13): the number 999999999999999999999999... is too large",
         true},
        {"CarsEmpty", Write("EntityConfig.json", ""), "EntityConfig.json: line 1, column 1: syntax error"},
        {"CarsTooManyRows", Set("EntityConfig.json", "/EntityCollection", ManyCars(5000)),
         "EntityConfig.json: at /EntityCollection: a list holds at most 4096 entries"},
        {"StationsNumberTooLarge", Replace("ModuleConfig.json", "{", "{\"Version\": 1e400, "),
         "ModuleConfig.json: at /Version (line 1, column 13): the number 1e400 is too large"},
        {"PathsNumberTooLarge", Replace("PathResources.json", "{", "{\"Version\": -1e400, "),
         "PathResources.json: at /Version (line 1, column 13): the number -1e400 is too large"},
        {"PathLeavesTheAssets", Set("PathResources.json", "/_pathGenerationModel/0/Path", "../../etc/passwd"),
         "PathResources.json: at /_pathGenerationModel/0/Path: \"../../etc/passwd\" is not a resource path inside "
         "the assets folder",
         true},
        {"GenerationNumberTooLarge", Replace("Generation/Truck.json", "{", "{\"Version\": 1e400, "),
         "Generation/Truck.json: at /Version (line 1, column 13): the number 1e400 is too large", true},
        {"GenerationBeyondFloat", Replace("Generation/Minivan.json", "{", "{\"Version\": 1e300, "),
         "Generation/Minivan.json: at /Version: the number 1e+300 is too large for a float"},
        {"SpriteVast", Set("sprites/catalog.json", "/sprites/0/size", {100000, 100000}),
         "sprites/catalog.json: /sprites/0: size: 10000000 x 10000000 pixels is beyond the largest sprite", true},
        {"SpriteNegativeBorder", Set("sprites/catalog-windows.json", "/sprites/0/borders", {-5, 0, 0, 0}),
         "sprites/catalog-windows.json: /sprites/0: borders: expected a number from 0 to 8192"},
        {"SpritePolygonOfManyPoints",
         Replace("sprites/catalog-cars.json", "\"shape\": \"RoundedRect\"",
                 "\"shape\": \"Polygon\", \"points\": " + Circle(1000)),
         "sprites/catalog-cars.json: /sprites/0: points: a polygon has at most 256 points", true},
        {"PictureVast", Write("sprites/garage_background.png", HugePngHeader()),
         "sprites/garage_background.png: picture: 100000 x 100000 pixels is beyond the largest sprite"},
        {"CarSkeletonAttachmentWide", Set("skeletons/Car_1.json", "/skins/default/wheel_back/wheel/width", 1e9),
         "skeletons/Car_1.json: /skins/default/wheel_back/wheel/width: expected a number from 0 to 8192", true},
        {"CarSkeletonBonesTwice", Set("skeletons/Car_1.json", "/bones/1/name", "root"),
         "skeletons/Car_1.json: /bones/1/name: bone names are unique"},
        {"CatSkeletonEndless", Set("skeletons/Cat.json", "/animations/Dance/duration", 1e9),
         "skeletons/Cat.json: /animations/Dance/duration: expected a number from 0 to 600"},
        {"ClipEndless", Set("audio/clips.json", "/clips/3/length", 1e30),
         "audio/clips.json: /clips/3/length: a clip needs a length in seconds, from 0 to 3600", true},
        {"ClipsNumberTooLarge", Replace("audio/clips.json", "0.1", "1e400"),
         "audio/clips.json: at /clips/0/length (line 3, column 44): the number 1e400 is too large"},
    };
    return rows;
}

// Sets an environment variable for the life of this object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        // The old value is copied at once, since the pointer from getenv may not survive the
        // setenv that follows.
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, so it is removed again; one that was
        // set but empty is put back as empty.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

// Each problem ends in a newline and no expected text contains one, so a match always lies within
// a single problem.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

class BadAssets : public testing::TestWithParam<BadAsset> {
protected:
    BadAssets() {
        // Each row gets a new fixture and so a new copy: the source assets stay whole, and no row
        // sees the damage of another. The copy must come before breakIt, which edits it.
        fs::copy(GARAGE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
        GetParam().breakIt(assets);
    }
    // Declared before assets, whose path is built from it.
    TempDir folder;
    fs::path assets = folder / "assets";
};

TEST_P(BadAssets, AreNamedByFileAndFieldAndNeverCrash) {
    std::vector<std::string> problems;
    engine::Log::SetConsoleEnabled(false);
    {
        // The engine lives only in this block, so it is gone before the console is turned on again
        // and before the game starts. The problems are kept outside the block to outlast it.
        engine::Engine engine;
        problems = validator::AssetValidator(engine, assets).Run();
    }
    engine::Log::SetConsoleEnabled(true);
    std::string all = Joined(problems);
    // One matching problem is enough; a broken file may lead to further ones, and the whole list
    // is printed if the match fails.
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
    if (!GetParam().playIt) return;

    // The waits and the tap take the game past its start with the broken file, so a failure that
    // comes only later shows up too.
    folder.Write("visit.script",
                 "wait 8\ntap GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton\nwait 2\n");
    // Must be set before the game is started and stay set while it runs; the old value returns at
    // the end of the test, before the next row.
    ScopedEnv env("GARAGE_ASSETS", assets.string());
    testing_support::GameRun run = testing_support::RunGame({"--script", (folder / "visit.script").string()},
                                                            folder / "data");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The same text is expected as from the validator, so the wording of the two must change
    // together.
    EXPECT_NE(run.errors.find(GetParam().problem), std::string::npos) << run.errors;
}

// The suffix makes a single row selectable in a filter, as in
// Table/BadAssets.AreNamedByFileAndFieldAndNeverCrash/SettingsMissing.
INSTANTIATE_TEST_SUITE_P(Table, BadAssets, testing::ValuesIn(Table()),
                         [](const testing::TestParamInfo<BadAsset>& row) { return std::string(row.param.name); });

}  // namespace
