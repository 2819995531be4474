/*
 * Resolves clip names to shared clips by joining a length from the JSON catalog with samples
 * decoded from a sound file. Load looks in its cache first, and the catalog is read at the first
 * length lookup. A bad catalog or entry is logged and passed over, so its names still load, as
 * placeholders.
 */
#include "engine/Audio/AudioClipLibrary.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/JsonText.h"

namespace engine {

namespace {
constexpr float kUnlistedLength = 1.0f;

std::string CatalogError(const std::string& file, const std::string& pointer, const std::string& problem) {
    return file + ": " + pointer + ": " + problem;
}
}  // namespace

// Clips already handed out stay valid through their shared pointers; only later loads see the new
// root.
void AudioClipLibrary::SetAssetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _catalogLoaded = false;
    _lengths.clear();
    _clips.clear();
}

void AudioClipLibrary::LoadCatalog() {
    // Set before reading, so a missing or broken catalog is reported once and not read again until
    // the root changes.
    _catalogLoaded = true;
    std::filesystem::path path = _root / "audio" / "clips.json";
    AtomicFile::ReadResult read = AtomicFile::Read(path, AssetLimits::MaxFileBytes);
    if (read.status == AtomicFile::ReadStatus::Missing) {
        Log::Error(path.string() + ": the clip catalog is missing; every clip plays as a placeholder");
        return;
    }
    // A failed read never reaches the parser, so its message is put here for the report below.
    JsonTextError error{0, 0, "", read.error};
    std::optional<nlohmann::json> parsed;
    if (read.status == AtomicFile::ReadStatus::Ok) parsed = ParseAssetJson<nlohmann::json>(read.text, error);
    if (!parsed) {
        Log::Error(path.string() + ": " + error.Describe() + "; every clip plays as a placeholder");
        return;
    }
    const nlohmann::json& doc = *parsed;
    // The end iterator stands for both a root that isn't an object and an absent key, so one check
    // covers the two.
    auto clips = doc.is_object() ? doc.find("clips") : doc.end();
    if (clips == doc.end() || !clips->is_array()) {
        Log::Error(CatalogError(path.string(), "/clips", "expected an array of {name, length}"));
        return;
    }
    for (size_t i = 0; i < clips->size(); ++i) {
        const nlohmann::json& entry = (*clips)[i];
        std::string at = "/clips/" + std::to_string(i);
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (name == entry.end() || !name->is_string()) {
            Log::Error(CatalogError(path.string(), at + "/name", "a clip needs a name"));
            continue;
        }
        auto length = entry.find("length");
        std::optional<float> seconds = length == entry.end() ? std::nullopt : FiniteFloat(*length);
        if (!seconds || *seconds < 0 || *seconds > AssetLimits::MaxClipSeconds) {
            Log::Error(CatalogError(
                path.string(), at + "/length",
                "a clip needs a length in seconds, from 0 to " + ToInvariant(AssetLimits::MaxClipSeconds)));
            continue;
        }
        // A name listed twice keeps its last valid length: 0.4 and then 0.6 gives 0.6.
        _lengths[name->get<std::string>()] = *seconds;
    }
}

std::optional<float> AudioClipLibrary::ListedLength(std::string_view name) {
    if (!_catalogLoaded) LoadCatalog();
    auto it = _lengths.find(name);
    if (it == _lengths.end()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> AudioClipLibrary::SoundFile(std::string_view name) const {
    // The .ogg file wins when both exist. The error_code overload makes a filesystem failure count
    // as no file instead of throwing.
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = _root / "audio" / (std::string(name) + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

AudioClipPtr AudioClipLibrary::Load(std::string_view name) {
    auto cached = _clips.find(name);
    if (cached != _clips.end()) return cached->second;
    std::optional<float> length = ListedLength(name);
    std::shared_ptr<const AudioPcm> samples;
    // A name the catalog lacks is not looked up on disk, even if a sound file of that name exists.
    if (!length) {
        Log::Warning("Audio clip \"" + std::string(name) + "\" is not in audio/clips.json; playing a 1 s placeholder");
    } else if (auto file = SoundFile(name)) {
        // A null result still makes a clip of the listed length, without samples.
        samples = _decode(*file);
    } else {
        // One line for the lot: a build without recordings would otherwise list every clip it loads.
        if (!_reportedMissingFile) {
            Log::Warning("Audio clip \"" + std::string(name) +
                         "\" has no sound file; it and every other clip without one play a placeholder");
            _reportedMissingFile = true;
        }
    }
    auto clip = std::make_shared<const AudioClip>(std::string(name), length.value_or(kUnlistedLength), samples);
    // Placeholders are cached too, so their warning isn't repeated, and a sound file added later
    // goes unnoticed until the root changes.
    _clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
