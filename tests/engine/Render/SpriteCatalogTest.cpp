/*
 * Checks how the sprite catalog turns catalog.json, optional pictures and their side files into
 * sprites, and how it reports what it refuses. The fixture points the engine's catalog at an empty
 * folder; each test writes its files there first and only then calls Get() or Contains(), so that
 * the catalog finds them when it reads. Messages are compared through the captured log. The last
 * test uses no fixture and checks the outline of a placeholder circle alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Render/SpriteCatalog.h"
#include "engine/Sdl/ImageFile.h"
#include "support/HeadlessEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Signed area by the shoelace formula: positive for counter-clockwise points with y up. j trails i
// and starts at the last point, which closes the polygon; the corners (0,0), (1,0), (1,1), (0,1)
// sum to 2 and give 1. An empty list gives 0, as the loop never runs.
float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

class SpriteCatalogTest : public testing_support::HeadlessEngine {
protected:
    // A folder per test: CTest runs the tests of this file side by side.
    SpriteCatalogTest()
        : folder(fs::path(GARAGE_BINARY_DIR) / "sprite-catalog-test" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        // An interrupted run may have left files behind, and a stale picture would replace a
        // placeholder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        SpriteCatalog::Of(Engine()).SetFolder(folder);
    }
    ~SpriteCatalogTest() override { fs::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // catalog reads it.
    void WriteCatalog(const std::string& json) { std::ofstream(folder / "catalog.json") << json; }

    fs::path folder;
};

TEST_F(SpriteCatalogTest, EntriesGiveSizePivotAndShape) {
    WriteCatalog(R"({"sprites": [{"name": "bucket", "size": [1.5, 0.5], "pivot": [0.5, 0], "shape": "Ellipse",
                                  "color": "#FF0000", "label": "bucket", "borders": [4, 5, 6, 7]}]})");
    const Sprite* s = SpriteCatalog::Of(Engine()).Get("bucket");
    // At 100 pixels per unit, 1.5 x 0.5 units become 150 x 50 pixels.
    EXPECT_EQ(s->Rect(), (Rect{0, 0, 150, 50}));
    EXPECT_EQ(s->Size(), (Vec2{1.5f, 0.5f}));
    EXPECT_EQ(s->Pivot(), (Vec2{0.5f, 0}));
    EXPECT_EQ(s->Border().top, 7);
    ASSERT_NE(s->Placeholder(), nullptr);
    EXPECT_EQ(s->Placeholder()->shape, PlaceholderShape::Ellipse);
    EXPECT_EQ(s->Placeholder()->label, "bucket");
    EXPECT_FLOAT_EQ(s->AlphaAt({75, 25}), 1.0f);  // the centre
    EXPECT_FLOAT_EQ(s->AlphaAt({2, 2}), 0.0f);    // a corner, outside the ellipse
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SpriteCatalogTest, BadEntriesAreReportedAndUnknownNamesGetOneWarning) {
    WriteCatalog(R"({"sprites": [{"name": "ok", "size": [1, 1]},
                                 {"name": "odd", "size": [1, 1], "shape": "Hexagon"},
                                 {"name": "../escape", "size": [1, 1]}]})");
    SpriteCatalog& catalog = SpriteCatalog::Of(Engine());
    // A bad entry is dropped alone and its neighbours stay; reports name it by its index, counted
    // from 0.
    EXPECT_TRUE(catalog.Contains("ok"));
    EXPECT_FALSE(catalog.Contains("odd"));
    EXPECT_FALSE(catalog.Contains("../escape"));
    EXPECT_TRUE(log.Contains("catalog.json: /sprites/1: shape: unknown shape Hexagon"));
    EXPECT_TRUE(log.Contains("catalog.json: /sprites/2: name: not a plain file name"));

    const Sprite* missing = catalog.Get("no_such_sprite");
    EXPECT_EQ(catalog.Get("no_such_sprite"), missing);
    EXPECT_EQ(log.Count("Unknown sprite no_such_sprite"), 1);
    ASSERT_NE(missing->Placeholder(), nullptr);
    EXPECT_EQ(missing->Placeholder()->fill, (Color{1, 0, 1, 1}));
    EXPECT_EQ(missing->Placeholder()->label, "no_such_sprite");
}

// Every sprite is drawn whole: a size, a border or a polygon beyond the bounds is refused with the field, never
// drawn (a 100000 x 100000 placeholder, a polygon of 100000 points).
TEST_F(SpriteCatalogTest, EntriesBeyondTheBoundsAreRefusedNamingTheField) {
    std::string polygon;
    for (int i = 0; i < 300; ++i) polygon += std::string(i ? ", " : "") + "[0.5, " + std::to_string(i % 2) + "]";
    // The first entry fills its borders exactly: 40 x 20 units are 4000 x 2000 pixels, with 10 +
    // 3990 = 4000 and 0 + 2000 = 2000.
    WriteCatalog(R"({"sprites": [{"name": "ok", "size": [40, 20], "borders": [10, 0, 3990, 2000]},
        {"name": "vast", "size": [100000, 100000]},
        {"name": "long", "size": [82, 1]},
        {"name": "area", "size": [60, 60]},
        {"name": "minus", "size": [1, 1], "borders": [-5, 0, 0, 0]},
        {"name": "wide", "size": [1, 1], "borders": [60, 0, 60, 0]},
        {"name": "spiky", "size": [1, 1], "shape": "Polygon", "points": [)" +
                 polygon + R"(]},
        {"name": "far", "size": [1, 1], "pivot": [1000000, 0]},
        {"name": "flat", "size": [1, 0]}]})");
    SpriteCatalog& catalog = SpriteCatalog::Of(Engine());
    EXPECT_TRUE(catalog.Contains("ok"));
    // 82 units make 8200 pixels, over the side limit of 8192. 60 x 60 units keep each side within
    // it, but their 36000000 pixels exceed the total of 33554432.
    const char* expected[] = {
        "/sprites/1: size: 10000000 x 10000000 pixels is beyond the largest sprite (each side at most 8192, "
        "33554432 pixels in all)",
        "/sprites/2: size: 8200 x 100 pixels",
        "/sprites/3: size: 6000 x 6000 pixels",
        "/sprites/4: borders: expected a number from 0 to 8192",
        "/sprites/5: borders: left + right and bottom + top must fit the sprite's 100 x 100 pixels",
        "/sprites/6: points: a polygon has at most 256 points",
        "/sprites/7: pivot: expected a number from -10 to 10",
        "/sprites/8: size: must be positive",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(std::string("catalog.json: ") + line)) << line;
    for (const char* name : {"vast", "long", "area", "minus", "wide", "spiky", "far", "flat"}) {
        EXPECT_FALSE(catalog.Contains(name)) << name;
    }
    // One error per refused entry, and none for the accepted one.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), std::size(expected));
}

// A picture is measured from its header before it is decoded; a side file's numbers are held to the same bounds.
TEST_F(SpriteCatalogTest, APictureOrASideFileBeyondTheBoundsIsRefused) {
    WriteCatalog(R"({"sprites": [{"name": "poster", "size": [1, 1]}, {"name": "tile", "size": [1, 1]}]})");
    // A PNG signature and header claiming 100000 x 100000 pixels, with no picture behind it.
    const unsigned char header[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                    'R',  0,   0x01, 0x86, 0xA0, 0,    0x01, 0x86, 0xA0, 8, 6, 0,  0,   0};
    std::ofstream(folder / "poster.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    // This is a real 20 x 20 picture, so the report about tile can only come from its side file.
    ASSERT_TRUE(sdl::SavePng(Bitmap(20, 20), (folder / "tile.png").string()));
    std::ofstream(folder / "tile.json") << R"({"pixelsPerUnit": 0, "borders": [0, 0, 0, 0]})";
    SpriteCatalog& catalog = SpriteCatalog::Of(Engine());
    ASSERT_TRUE(catalog.Contains("poster"));
    EXPECT_NE(catalog.Get("poster")->Placeholder(), nullptr) << "the placeholder stands in";
    EXPECT_TRUE(log.Contains("poster.png: picture: 100000 x 100000 pixels is beyond the largest sprite"));
    EXPECT_TRUE(log.Contains("tile.json: pixelsPerUnit: expected a number from 1 to 10000"));
}

// A picture replaces the placeholder; its outline is traced from the opaque pixels. An L of 100 x 100 pixels
// with a 50 x 50 notch is 0.75 square units at 100 pixels per unit.
TEST_F(SpriteCatalogTest, PictureFileReplacesPlaceholderAndGivesTracedOutline) {
    WriteCatalog(R"({"sprites": [{"name": "ell", "size": [3, 3], "color": "#00FF00"}]})");
    Bitmap img(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            bool notch = x >= 50 && y < 50;  // the top right quarter (rows run from the top)
            if (!notch) img.Set(x, y, Color{0, 0, 1, 1});
        }
    }
    ASSERT_TRUE(sdl::SavePng(img, (folder / "ell.png").string()));
    std::ofstream(folder / "ell.json") << R"({"pivot": [0, 0]})";
    const Sprite* s = SpriteCatalog::Of(Engine()).Get("ell");
    EXPECT_EQ(s->Placeholder(), nullptr);
    // The picture's 100 x 100 pixels set the size, not the catalog's 3 x 3. The side file's pivot
    // (0, 0) puts the outline within 0..1 on both axes.
    EXPECT_EQ(s->Size(), (Vec2{1, 1}));
    const std::vector<Vec2>& outline = s->OutlinePolygon();
    EXPECT_EQ(outline.size(), 6u);
    EXPECT_NEAR(Area(outline), 0.75f, 0.01f);
    // In sprite space y runs up, so the notch is where x and y both exceed 0.5; 0.55 leaves five
    // pixels of slack for the tracing.
    for (Vec2 p : outline) EXPECT_FALSE(p.x > 0.55f && p.y > 0.55f) << p.x << "," << p.y;
    // The same object comes back on a second call, so the reference held above stays usable.
    EXPECT_EQ(&s->OutlinePolygon(), &outline);
}

TEST(PlaceholderArtTest, CurvedOutlinesStayWithinTolerance) {
    Sprite::Settings settings;
    settings.name = "disc";
    settings.pixelWidth = settings.pixelHeight = 200;
    settings.placeholder = PlaceholderArt{PlaceholderShape::Circle, Color::White(), {}, "", {}};
    Sprite disc(settings);
    const std::vector<Vec2>& poly = disc.OutlinePolygon();
    ASSERT_GE(poly.size(), 8u);
    for (size_t i = 0; i < poly.size(); ++i) {
        // An edge lies deepest inside the circle of radius 1 at its midpoint. A regular polygon of
        // 9 points would miss the tolerance with 1 - cos(20 degrees) = 0.060; one of 10 meets it
        // with 0.049.
        Vec2 mid = (poly[i] + poly[(i + 1) % poly.size()]) * 0.5f;
        EXPECT_NEAR(poly[i].Length(), 1.0f, 1e-4f);
        EXPECT_LE(1.0f - mid.Length(), 0.05f);
    }
    EXPECT_GT(Area(poly), 0);  // counter-clockwise
}

}  // namespace
