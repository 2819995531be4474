#include "engine/Render/SpriteCatalog.h"

#include <algorithm>

#include <fstream>

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/Paths.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path DefaultFolder() { return Paths::Assets() / "sprites"; }

// A catalog or a picture's side file; throws with the line, or the field, at fault.
json ReadCatalogJson(const fs::path& file) {
    // The size limit goes to the reader, so it applies before any JSON is parsed.
    AtomicFile::ReadResult read = AtomicFile::Read(file, AssetLimits::MaxFileBytes);
    if (read.status != AtomicFile::ReadStatus::Ok) {
        throw std::runtime_error(read.status == AtomicFile::ReadStatus::Missing ? "no such file" : read.error);
    }
    JsonTextError error;
    std::optional<json> parsed = ParseAssetJson<json>(read.text, error);
    if (!parsed) throw std::runtime_error(error.Describe());
    return std::move(*parsed);
}

// Names come from code and configuration; one that could reach outside the folder is never used as a file name.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != ".." && name.find('\0') == std::string_view::npos;
}

std::string Text(float value) {
    return ToInvariant(value);
}

// A finite number within [lo, hi], else a rule naming the field.
float Bounded(const json& j, float lo, float hi, const char* field) {
    std::optional<float> number = FiniteFloat(j);
    // The empty case must be tested first, because the two comparisons dereference the number.
    // Both ends of the range are accepted.
    if (!number || *number < lo || *number > hi) {
        throw std::runtime_error(std::string(field) + ": expected a number from " + Text(lo) + " to " + Text(hi));
    }
    return *number;
}

Vec2 ReadVec2(const json& j, float lo, float hi, const char* field) {
    if (!j.is_array() || j.size() != 2) throw std::runtime_error(std::string(field) + ": expected [x, y]");
    return {Bounded(j[0], lo, hi, field), Bounded(j[1], lo, hi, field)};
}

// Nine-slice borders in pixels: none negative, and each pair fits across the picture.
SpriteBorder ReadBorder(const json& j, float width, float height) {
    if (!j.is_array() || j.size() != 4) throw std::runtime_error("borders: expected [left, bottom, right, top]");
    constexpr float kMax = AssetLimits::MaxSpritePixels;
    SpriteBorder b{Bounded(j[0], 0, kMax, "borders"), Bounded(j[1], 0, kMax, "borders"),
                   Bounded(j[2], 0, kMax, "borders"), Bounded(j[3], 0, kMax, "borders")};
    // On a 120-pixel width, left 70 and right 60 make 130 and are refused, while 60 and 60 pass
    // and leave a centre of zero width.
    if (b.left + b.right > width || b.bottom + b.top > height) {
        throw std::runtime_error("borders: left + right and bottom + top must fit the sprite's " + Text(width) + " x " +
                                 Text(height) + " pixels");
    }
    return b;
}

// Pictures and placeholders are held whole in memory and drawn every frame.
void CheckPixels(double width, double height, const char* field) {
    // Doubles hold the product of two 32-bit header values without overflow. The test asks for
    // what is allowed, so a NaN would fail it and reach the throw.
    if (width <= AssetLimits::MaxSpritePixels && height <= AssetLimits::MaxSpritePixels &&
        width * height <= AssetLimits::MaxSpriteArea) {
        return;
    }
    throw std::runtime_error(std::string(field) + ": " + ToInvariant(width) + " x " + ToInvariant(height) +
                             " pixels is beyond the largest sprite (each side at most " +
                             Text(AssetLimits::MaxSpritePixels) + ", " + ToInvariant(AssetLimits::MaxSpriteArea) +
                             " pixels in all)");
}

Color ReadColor(const json& j, const char* field) {
    // A value that is not a string throws from get, which the caller's handler logs like any other
    // bad field.
    auto c = ParseHtmlColor(j.get<std::string>());
    if (!c) throw std::runtime_error(std::string(field) + ": not a colour");
    return *c;
}

std::vector<Vec2> ReadPoints(const json& j) {
    if (!j.is_array()) throw std::runtime_error("points: expected a list of [x, y]");
    // Counted before the loop, so an oversized list is refused without converting any of its
    // points.
    if (j.size() > AssetLimits::MaxPolygonPoints) {
        throw std::runtime_error("points: a polygon has at most " + std::to_string(AssetLimits::MaxPolygonPoints) +
                                 " points");
    }
    std::vector<Vec2> points;
    for (const json& p : j)
        points.push_back(ReadVec2(p, -AssetLimits::MaxNormalised, AssetLimits::MaxNormalised, "points"));
    return points;
}

PlaceholderArt ReadPlaceholder(const json& e) {
    PlaceholderArt art;
    // Absent keys leave the defaults of PlaceholderArt in place; only a key that is present and
    // malformed is an error.
    if (e.contains("shape")) {
        auto shape = TryParseEnum<PlaceholderShape>(e["shape"].get<std::string>());
        if (!shape) throw std::runtime_error("shape: unknown shape " + e["shape"].get<std::string>());
        art.shape = *shape;
    }
    if (e.contains("color")) art.fill = ReadColor(e["color"], "color");
    if (e.contains("outline")) art.outline = ReadColor(e["outline"], "outline");
    art.label = e.value("label", std::string());
    if (e.contains("points")) art.points = ReadPoints(e["points"]);
    // Needs both the shape and the points, so it comes after both are read. Points given with
    // another shape are kept without this check.
    if (art.shape == PlaceholderShape::Polygon && art.points.size() < 3)
        throw std::runtime_error("points: a polygon needs three or more points");
    return art;
}

Vec2 ReadPivot(const json& j) {
    return ReadVec2(j, -AssetLimits::MaxNormalised, AssetLimits::MaxNormalised, "pivot");
}

Sprite::Settings ReadEntry(const json& e) {
    Sprite::Settings s;
    // A missing name or size throws from at, so these two are required and the entry is dropped
    // without them.
    s.name = e.at("name").get<std::string>();
    // Any finite size reads; CheckPixels then names the bound a large one breaks.
    Vec2 size = ReadVec2(e.at("size"), 0, 1e9f, "size");
    // The range above lets zero through, but later code divides by the pixel size.
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("size: must be positive");
    // pixelsPerUnit still has its default of 100 here, so a size of [1.2, 0.8] becomes 120 x 80
    // pixels.
    s.pixelWidth = size.x * s.pixelsPerUnit;
    s.pixelHeight = size.y * s.pixelsPerUnit;
    CheckPixels(s.pixelWidth, s.pixelHeight, "size");
    if (e.contains("pivot")) s.pivot = ReadPivot(e["pivot"]);
    // Must follow the pixel size, which the border pairs are measured against.
    if (e.contains("borders")) s.border = ReadBorder(e["borders"], s.pixelWidth, s.pixelHeight);
    // Set for each entry, even one with a picture file; ApplyPicture clears it once that picture
    // has loaded.
    s.placeholder = ReadPlaceholder(e);
    return s;
}

// Width and height from a PNG's header, read before the picture is decoded; nullopt for a file that is no PNG
// (the decoder then reports it).
std::optional<std::pair<double, double>> PngSize(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so width sits at byte 16 and height at byte 20. Those 24 bytes are all that is needed.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header)) return std::nullopt;
    auto big = [&](int at) {
        // The fields are big-endian: bytes 0, 0, 1, 0 give 256. Widening to uint32_t before the
        // shift keeps a top byte of 0x80 or more out of an int's sign bit.
        return double(uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
                      uint32_t(header[at + 3]));
    };
    return std::pair{big(16), big(20)};
}

// The side file of a picture: optional pivot, pixelsPerUnit and borders.
void ApplySideFile(const fs::path& side, Sprite::Settings& s) {
    // Errors stop here, so a faulty side file does not cost the picture. Fields are applied in the
    // order below, and those read before the faulty one stay in effect.
    try {
        json j = ReadCatalogJson(side);
        if (j.contains("pivot")) s.pivot = ReadPivot(j["pivot"]);
        if (j.contains("pixelsPerUnit")) {
            s.pixelsPerUnit = Bounded(j["pixelsPerUnit"], AssetLimits::MinPixelsPerUnit, AssetLimits::MaxPixelsPerUnit,
                                      "pixelsPerUnit");
        }
        // Checked against the picture's own dimensions, which ApplyPicture stores before calling
        // this.
        if (j.contains("borders")) s.border = ReadBorder(j["borders"], s.pixelWidth, s.pixelHeight);
    } catch (const std::exception& e) {
        Log::Error(side.string() + ": " + e.what());
    }
}

// A picture file replaces the placeholder; its side file may set pivot, pixels per unit and borders.
void ApplyPicture(const fs::path& folder, Sprite::Settings& s) {
    fs::path png = folder / (s.name + ".png");
    // Without a picture the settings stay as they came, placeholder included.
    if (!fs::exists(png)) return;
    // The limit is checked on the header's numbers so that an oversized picture is turned away
    // before the decoder allocates memory for it.
    if (auto size = PngSize(png)) {
        try {
            CheckPixels(size->first, size->second, "picture");
        } catch (const std::exception& e) {
            Log::Error(png.string() + ": " + e.what() + "; the placeholder is drawn instead");
            return;
        }
    }
    auto img = sdl::LoadPng(png.string());
    // A picture that fails to decode also leaves the placeholder in use.
    if (!img) return;
    s.pixels = std::make_shared<const Bitmap>(std::move(*img));
    // The world size now follows the picture: 240 x 160 pixels at 100 per unit cover 2.4 x 1.6
    // units, whatever size the entry gave. A pixelsPerUnit in the side file changes that.
    s.pixelWidth = static_cast<float>(s.pixels->width);
    s.pixelHeight = static_cast<float>(s.pixels->height);
    // Sprite::AlphaAt looks at the placeholder before the pixels, so one left here would decide
    // the alpha instead of the picture.
    s.placeholder.reset();
    fs::path side = folder / (s.name + ".json");
    if (fs::exists(side)) ApplySideFile(side, s);
}

}  // namespace

const Sprite* SpriteCatalog::Find(std::string_view name) { return Of(Engine::Current()).Get(name); }

void SpriteCatalog::SetFolder(fs::path folder) {
    _folder = std::move(folder);
    // Nothing is read now; the next lookup loads from the new folder.
    _loaded = false;
    // Sprites already handed out stay alive: fields may still point at them.
    for (auto& [name, sprite] : _sprites) _retired.push_back(std::move(sprite));
    _sprites.clear();
}

const fs::path& SpriteCatalog::Folder() {
    // Resolved only when needed, so a folder set beforehand wins, and setting an empty path goes
    // back to the default.
    if (_folder.empty()) _folder = DefaultFolder();
    return _folder;
}

void SpriteCatalog::EnsureLoaded() {
    if (_loaded) return;
    // Set before loading, so a missing or broken catalog is reported once and not read again on
    // each lookup.
    _loaded = true;
    LoadCatalog();
}

void SpriteCatalog::LoadCatalog() {
    fs::path main = Folder() / "catalog.json";
    if (!fs::exists(main)) Log::Error("Sprite catalog not found: " + main.string());
    // catalog.json, then every catalog-*.json beside it in name order, so each part of the game keeps its own list.
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) {
        std::string name = entry.path().filename().string();
        if (name == "catalog.json" || (name.rfind("catalog-", 0) == 0 && entry.path().extension() == ".json")) {
            files.push_back(entry.path());
        }
    }
    // The main file has to be placed first by hand: '-' sorts before '.', so plain name order
    // would put "catalog-a.json" ahead of "catalog.json". The order matters because the first
    // entry to use a name keeps it.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool am = a.filename() == "catalog.json", bm = b.filename() == "catalog.json";
        return am != bm ? am : a.filename() < b.filename();
    });
    for (const fs::path& file : files) LoadCatalogFile(file);
}

void SpriteCatalog::LoadCatalogFile(const fs::path& file) {
    json root;
    try {
        root = ReadCatalogJson(file);
    } catch (const std::exception& e) {
        Log::Error(file.string() + ": " + e.what());
        return;
    }
    // A file without "sprites" counts as an empty list and adds nothing.
    const json& list = root.contains("sprites") ? root["sprites"] : json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        // One handler per entry, so the rest of the list still loads. The message points at the
        // entry by its index, as in /sprites/3 for the fourth.
        try {
            Sprite::Settings s = ReadEntry(list[i]);
            // Has to come before ApplyPicture, which builds file paths from the name.
            if (!IsPlainName(s.name)) throw std::runtime_error("name: not a plain file name");
            // The map spans all the catalog files, so this also catches a name repeated in another
            // file. The earlier entry stays.
            if (_sprites.count(s.name)) throw std::runtime_error("name: \"" + s.name + "\" is listed twice");
            ApplyPicture(Folder(), s);
            // Copied out first, because the move on the next line takes s.name along with the rest
            // of the settings.
            std::string name = s.name;
            _sprites[name] = std::make_unique<Sprite>(std::move(s));
        } catch (const std::exception& e) {
            Log::Error(file.string() + ": /sprites/" + std::to_string(i) + ": " + e.what());
        }
    }
}

const Sprite* SpriteCatalog::Get(std::string_view name) {
    EnsureLoaded();
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second.get();
    // A name that failed before is answered from here, without a second warning or another look at
    // the disk.
    if (auto it = _unknown.find(name); it != _unknown.end()) return it->second.get();
    std::string key(name);
    // The name is checked before it becomes part of a path; one with a slash goes straight to the
    // unknown box.
    if (IsPlainName(key) && fs::exists(Folder() / (key + ".png"))) {
        Sprite::Settings s;
        s.name = key;
        ApplyPicture(Folder(), s);
        // Pixels are set only if the picture was within the limits and decoded. It then joins the
        // catalogued sprites, so Contains and Names report it from now on, though not before this
        // first Get.
        if (s.pixels) return (_sprites[key] = std::make_unique<Sprite>(std::move(s))).get();
    }
    return MakeUnknown(key);
}

const Sprite* SpriteCatalog::MakeUnknown(const std::string& name) {
    Log::Warning("Unknown sprite " + name);
    Sprite::Settings s;
    s.name = name;
    // With no size given, the Settings defaults make this a box of 100 x 100 pixels, one unit each
    // way.
    s.placeholder = PlaceholderArt{PlaceholderShape::Rect, Color{1, 0, 1, 1}, Color::Black(), name, {}};
    // Kept apart from _sprites so that Contains and Names do not report a name merely because it
    // was asked for.
    return (_unknown[name] = std::make_unique<Sprite>(std::move(s))).get();
}

bool SpriteCatalog::Contains(std::string_view name) {
    EnsureLoaded();
    return _sprites.find(name) != _sprites.end();
}

std::vector<std::string> SpriteCatalog::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [name, sprite] : _sprites) out.push_back(name);
    return out;
}

}  // namespace engine
