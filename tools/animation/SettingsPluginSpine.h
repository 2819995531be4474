#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "animation/CompressedJSON.h"
#include "animation/CompressedModel.h"
#include "engine/Services/Json.h"

namespace game {

// The folders the animation tools use and the texture-compression list. The generation folders are relative to
// the project root; PatchJSON is relative to the persistent data folder. The list file is PatchJSON +
// NameCompressedJSON + ".json" there.
class SettingsPluginSpine {
public:
    std::string PatchJSON = "Plugins/SpineAnimationPlugin/Scripts/Core/JSON/Save/";
    std::string PatchGenerationEvents = "Assets/Plugins/SpineAnimationController/Generated/Events/";
    std::string PatchGenerationAnimationEnum = "Assets/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/";
    std::string PatchGenerationSkinEnum = "Assets/Plugins/SpineAnimationPlugin/Generated/SkinEnum/";
    bool Trigger = true;
    std::string NameCompressedJSON = "editor";
    game::CompressedJSON CompressedJSON;

    // CompressedJSON := the list file; a missing file reads as an empty list.
    void Load();
    // Writes CompressedJSON to the list file; false when it could not be written.
    bool Save();
    bool CheckDublicate(const game::CompressedJSON& model, const std::string& path) const;
    // Takes the list file's content when it can be read (else keeps the list in memory), appends model unless an
    // entry already has `path` as its Path, and writes the list back.
    bool AddCompressedModel(const std::string& path, const CompressedModel& model);
    // Removes the first entry whose Path is `path`, then saves.
    bool RemoveElement(const std::string& path);

private:
    std::optional<std::filesystem::path> ListFile() const;
};

// Reads the settings asset. Members left out keep their defaults; an unknown member or one of the wrong type is
// an error (std::runtime_error or a JSON error naming the member). The compression list is not part of the
// asset's text: Load() reads it from its own file.
void from_json(const nlohmann::ordered_json& j, SettingsPluginSpine& settings);

}  // namespace game
