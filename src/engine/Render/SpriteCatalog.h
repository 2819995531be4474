#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Render/Sprite.h"

namespace engine {

// Art by name. `catalog.json` in the sprite folder lists every sprite the game refers to:
//   {"sprites": [{"name": "wash_bucket", "size": [1.2, 0.8], "pivot": [0.5, 0], "shape": "RoundedRect",
//                 "color": "#3080FF", "outline": "#000000", "label": "bucket", "borders": [l, b, r, t],
//                 "points": [[x, y], ...]}]}
// Size is in world units (100 pixels each); pivot and polygon points are normalised to the rectangle; borders
// are pixels; shape, outline, label, borders and points are optional. A file `<name>.png` in the same folder
// replaces the placeholder (with an optional `<name>.json` holding pivot, pixelsPerUnit and borders).
class SpriteCatalog : public EngineModule {
public:
    explicit SpriteCatalog(Engine&) {}

    static SpriteCatalog& Of(Engine& engine) { return engine.Get<SpriteCatalog>(); }
    // The sprite of that name in the current engine's catalog; see Get.
    static const Sprite* Find(std::string_view name);

    // Where catalog.json and the pictures are; read on the first lookup after it is set. By default the
    // "sprites" folder of the game's assets (Paths::Assets()).
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder();

    // Never null. An unknown name gives a magenta box labelled with the name and logs one warning. The sprite
    // lives as long as the engine.
    const Sprite* Get(std::string_view name);
    bool Contains(std::string_view name);
    std::vector<std::string> Names();

private:
    void EnsureLoaded();
    void LoadCatalog();
    void LoadCatalogFile(const std::filesystem::path& file);
    const Sprite* MakeUnknown(const std::string& name);

    std::filesystem::path _folder;
    bool _loaded = false;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _unknown;
    std::vector<std::unique_ptr<Sprite>> _retired;
};

}  // namespace engine
