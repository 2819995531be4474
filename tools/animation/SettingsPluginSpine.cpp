/*
 * Keeps the texture-compression list in step with its JSON file and reads the tool settings from
 * JSON text. The list file's path is built from two of the settings, so these must be read before
 * the list is loaded or saved. Load and AddCompressedModel take over the stored list, while
 * RemoveElement edits what is in memory and writes it out.
 */
#include "animation/SettingsPluginSpine.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "animation/LoadJSON.h"
#include "animation/SaveJSON.h"

namespace game {

std::optional<std::filesystem::path> SettingsPluginSpine::ListFile() const {
    return LoadJSON::PathJson(PatchJSON + NameCompressedJSON);
}

void SettingsPluginSpine::Load() {
    auto file = ListFile();
    std::optional<game::CompressedJSON> list;
    if (file) list = LoadJSON::LoadFileJSON<game::CompressedJSON>(*file);
    // A refused path or a missing file empties the list in memory; an unreadable file throws
    // earlier and leaves it as it was.
    CompressedJSON = list.value_or(game::CompressedJSON{});
}

bool SettingsPluginSpine::Save() {
    auto file = ListFile();
    return file && SaveJSON::SaveFileJSON(CompressedJSON, *file);
}

bool SettingsPluginSpine::CheckDublicate(const game::CompressedJSON& model, const std::string& path) const {
    const auto& entries = model.CompressPlatformModel;
    return std::any_of(entries.begin(), entries.end(), [&](const CompressedModel& m) { return m.Path == path; });
}

bool SettingsPluginSpine::AddCompressedModel(const std::string& path, const CompressedModel& model) {
    if (auto file = ListFile()) {
        // The stored list wins over the one in memory, so entries already on disk survive the save
        // below. A file that doesn't parse throws here, before anything is written.
        if (auto stored = LoadJSON::LoadFileJSON<game::CompressedJSON>(*file)) CompressedJSON = std::move(*stored);
    }
    if (!CheckDublicate(CompressedJSON, path)) CompressedJSON.CompressPlatformModel.push_back(model);
    return Save();
}

// Nothing is reread, so Load must have run first. An unmatched path still saves the list.
bool SettingsPluginSpine::RemoveElement(const std::string& path) {
    auto& entries = CompressedJSON.CompressPlatformModel;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CompressedModel& m) { return m.Path == path; });
    if (it != entries.end()) entries.erase(it);
    return Save();
}

void from_json(const nlohmann::ordered_json& j, SettingsPluginSpine& settings) {
    using Text = std::string SettingsPluginSpine::*;
    static const std::pair<std::string_view, Text> texts[] = {
        {"PatchJSON", &SettingsPluginSpine::PatchJSON},
        {"PatchGenerationEvents", &SettingsPluginSpine::PatchGenerationEvents},
        {"PatchGenerationAnimationEnum", &SettingsPluginSpine::PatchGenerationAnimationEnum},
        {"PatchGenerationSkinEnum", &SettingsPluginSpine::PatchGenerationSkinEnum},
        {"NameCompressedJSON", &SettingsPluginSpine::NameCompressedJSON},
    };
    // Arrays also offer items(), with indexes as keys, and an empty one would pass the loop
    // unnoticed.
    if (!j.is_object()) throw std::runtime_error("the settings are a JSON object");
    // Walks the members present, so one left out is not touched. A CompressedJSON member matches
    // neither the table nor Trigger and is refused.
    for (const auto& [key, value] : j.items()) {
        auto text = std::find_if(std::begin(texts), std::end(texts), [&](const auto& t) { return t.first == key; });
        if (text != std::end(texts)) {
            value.get_to(settings.*(text->second));
        } else if (key == "Trigger") {
            value.get_to(settings.Trigger);
        } else {
            throw std::runtime_error("/" + key + ": not a member of the settings");
        }
    }
}

}  // namespace game
