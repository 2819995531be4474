#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Audio/AudioClip.h"

namespace engine {

// Clips by name. The catalog `<assets>/audio/clips.json` lists every clip with its length:
//   { "clips": [ { "name": "Popsound6_MainMenu", "length": 0.4 }, ... ] }
// A file `<assets>/audio/<name>.ogg` (or `.wav`) is decoded by the backend when there is one; a clip without a
// file, or not in the catalog (1 s), becomes a placeholder of its length, with one warning per clip.
class AudioClipLibrary {
public:
    // Reads a sound file with the current backend; null when it plays nothing or cannot read the file.
    using Decoder = std::function<std::shared_ptr<const AudioPcm>(const std::filesystem::path&)>;
    explicit AudioClipLibrary(Decoder decoder) : _decode(std::move(decoder)) {}

    // The folder holding `audio/`; changing it forgets the catalog and the loaded clips.
    void SetAssetRoot(std::filesystem::path root);
    const std::filesystem::path& AssetRoot() const { return _root; }

    // The clip of that name, loaded on first use and kept for the engine's life. Never null.
    AudioClipPtr Load(std::string_view name);
    // The listed length, or nothing for a name the catalog lacks.
    std::optional<float> ListedLength(std::string_view name);

private:
    void LoadCatalog();
    std::optional<std::filesystem::path> SoundFile(std::string_view name) const;

    Decoder _decode;
    std::filesystem::path _root;
    bool _catalogLoaded = false;
    std::map<std::string, float, std::less<>> _lengths;
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
    bool _reportedMissingFile = false;
};

}  // namespace engine
