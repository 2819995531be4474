#include "engine/Render/SpriteCatalog.h"

#include <algorithm>

#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Services/Json.h"
#include "engine/Services/Paths.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path DefaultFolder() { return Paths::Assets() / "sprites"; }

// Names come from code and configuration; one that could reach outside the folder is never used as a file name.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != ".." && name.find('\0') == std::string_view::npos;
}

Vec2 ReadVec2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

SpriteBorder ReadBorder(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

Color ReadColor(const json& j, const char* field) {
    auto c = ParseHtmlColor(j.get<std::string>());
    if (!c) throw std::runtime_error(std::string(field) + ": not a colour");
    return *c;
}

PlaceholderArt ReadPlaceholder(const json& e) {
    PlaceholderArt art;
    if (e.contains("shape")) {
        auto shape = TryParseEnum<PlaceholderShape>(e["shape"].get<std::string>());
        if (!shape) throw std::runtime_error("shape: unknown shape " + e["shape"].get<std::string>());
        art.shape = *shape;
    }
    if (e.contains("color")) art.fill = ReadColor(e["color"], "color");
    if (e.contains("outline")) art.outline = ReadColor(e["outline"], "outline");
    art.label = e.value("label", std::string());
    if (e.contains("points")) {
        for (const json& p : e["points"]) art.points.push_back(ReadVec2(p));
    }
    if (art.shape == PlaceholderShape::Polygon && art.points.size() < 3)
        throw std::runtime_error("points: a polygon needs three or more points");
    return art;
}

Sprite::Settings ReadEntry(const json& e) {
    Sprite::Settings s;
    s.name = e.at("name").get<std::string>();
    Vec2 size = ReadVec2(e.at("size"));
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("size: must be positive");
    s.pixelWidth = size.x * s.pixelsPerUnit;
    s.pixelHeight = size.y * s.pixelsPerUnit;
    if (e.contains("pivot")) s.pivot = ReadVec2(e["pivot"]);
    if (e.contains("borders")) s.border = ReadBorder(e["borders"]);
    s.placeholder = ReadPlaceholder(e);
    return s;
}

// A picture file replaces the placeholder; its side file may set pivot, pixels per unit and borders.
void ApplyPicture(const fs::path& folder, Sprite::Settings& s) {
    fs::path png = folder / (s.name + ".png");
    if (!fs::exists(png)) return;
    auto img = sdl::LoadPng(png.string());
    if (!img) return;
    s.pixels = std::make_shared<const Bitmap>(std::move(*img));
    s.placeholder.reset();
    fs::path side = folder / (s.name + ".json");
    if (!fs::exists(side)) return;
    try {
        std::ifstream in(side);
        json j = json::parse(in);
        if (j.contains("pivot")) s.pivot = ReadVec2(j["pivot"]);
        if (j.contains("pixelsPerUnit")) s.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        if (j.contains("borders")) s.border = ReadBorder(j["borders"]);
    } catch (const std::exception& e) {
        Log::Error(side.string() + ": " + e.what());
    }
}

}  // namespace

const Sprite* SpriteCatalog::Find(std::string_view name) { return Of(Engine::Current()).Get(name); }

void SpriteCatalog::SetFolder(fs::path folder) {
    _folder = std::move(folder);
    _loaded = false;
    // Sprites already handed out stay alive: fields may still point at them.
    for (auto& [name, sprite] : _sprites) _retired.push_back(std::move(sprite));
    _sprites.clear();
}

const fs::path& SpriteCatalog::Folder() {
    if (_folder.empty()) _folder = DefaultFolder();
    return _folder;
}

void SpriteCatalog::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    LoadCatalog();
}

void SpriteCatalog::LoadCatalog() {
    fs::path main = Folder() / "catalog.json";
    if (!fs::exists(main)) Log::Error("Sprite catalog not found: " + main.string());
    // catalog.json, then every catalog-*.json beside it in name order, so each part of the game keeps its own list.
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) {
        std::string name = entry.path().filename().string();
        if (name == "catalog.json" || (name.rfind("catalog-", 0) == 0 && entry.path().extension() == ".json")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool am = a.filename() == "catalog.json", bm = b.filename() == "catalog.json";
        return am != bm ? am : a.filename() < b.filename();
    });
    for (const fs::path& file : files) LoadCatalogFile(file);
}

void SpriteCatalog::LoadCatalogFile(const fs::path& file) {
    std::ifstream in(file);
    json root;
    try {
        root = json::parse(in);
    } catch (const std::exception& e) {
        Log::Error(file.string() + ": " + e.what());
        return;
    }
    const json& list = root.contains("sprites") ? root["sprites"] : json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            Sprite::Settings s = ReadEntry(list[i]);
            if (!IsPlainName(s.name)) throw std::runtime_error("name: not a plain file name");
            if (_sprites.count(s.name)) throw std::runtime_error("name: \"" + s.name + "\" is listed twice");
            ApplyPicture(Folder(), s);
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
    if (auto it = _unknown.find(name); it != _unknown.end()) return it->second.get();
    std::string key(name);
    if (IsPlainName(key) && fs::exists(Folder() / (key + ".png"))) {
        Sprite::Settings s;
        s.name = key;
        ApplyPicture(Folder(), s);
        if (s.pixels) return (_sprites[key] = std::make_unique<Sprite>(std::move(s))).get();
    }
    return MakeUnknown(key);
}

const Sprite* SpriteCatalog::MakeUnknown(const std::string& name) {
    Log::Warning("Unknown sprite " + name);
    Sprite::Settings s;
    s.name = name;
    s.placeholder = PlaceholderArt{PlaceholderShape::Rect, Color{1, 0, 1, 1}, Color::Black(), name, {}};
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
