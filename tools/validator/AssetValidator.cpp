/*
 * Checks an assets folder by loading it through the game's own services and gathering what goes
 * wrong as lines of text. The constructor points the services at the folder; Run then goes through
 * files, configurations and skeletons, and afterwards through objects built under an inactive
 * holder. Problems arrive in two ways: checks pass them to Problem directly, and errors logged
 * meanwhile are collected when the checks are done. Exceptions inside Guarded become problems too,
 * so one failing check doesn't stop the next.
 */
#include "AssetValidator.h"

#include <algorithm>
#include <map>

#include "SkeletonNames.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/JsonText.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Settings.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Generation/GameConfiguration.h"
#include "game/SystemCore/Scripts/Core/Log/ColorLogConfig.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"

namespace validator {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// catalog.json first, then the catalog-*.json files in name order, as the game reads them.
std::vector<fs::path> CatalogFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name == "catalog.json" || (name.starts_with("catalog-") && entry.path().extension() == ".json")) {
            files.push_back(entry.path());
        }
    }
    // Plain name order would put catalog-a.json ahead of catalog.json, since a hyphen sorts before
    // a dot, so catalog.json is lifted to the front explicitly.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool am = a.filename() == "catalog.json", bm = b.filename() == "catalog.json";
        return am != bm ? am : a.filename() < b.filename();
    });
    return files;
}

// The composed skins "Category/Name" of a skeleton, split.
void SkinParts(const engine::SkeletonData& data, std::vector<std::string>& types, std::vector<std::string>& names) {
    // Repeats stay in the lists, since the caller only asks whether a value is present. Body/Red
    // and Body/Blue give the types Body, Body and the names Red, Blue.
    for (const engine::SkinPtr& skin : data.Skins()) {
        size_t slash = skin->Name().find('/');
        if (slash == std::string::npos) continue;
        types.push_back(skin->Name().substr(0, slash));
        names.push_back(skin->Name().substr(slash + 1));
    }
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The roots are set here, ahead of Run, so that loads through these services look in this folder.
AssetValidator::AssetValidator(engine::Engine& engine, fs::path assets) : _engine(engine), _assets(std::move(assets)) {
    _engine.Get<engine::ResourceService>().SetRoot(_assets);
    engine::SpriteCatalog::Of(_engine).SetFolder(_assets / "sprites");
    engine::SkeletonLibrary::Of(_engine).SetAssetRoot(_assets);
    engine::Audio::Of(_engine).Clips().SetAssetRoot(_assets);
}

std::vector<std::string> AssetValidator::Run() {
    // Capturing starts before the first check, because loaders report problems through the log.
    engine::LogCapture log;
    Guarded("sprite catalogs", [this] { CheckCatalogs(); });
    Guarded("configurations", [this] { CheckConfigurations(); });
    Guarded("start-up files", [this] { CheckStartUpFiles(); });
    Guarded("skeletons", [this] { CheckSkeletons(); });
    // Built out of sight: nothing of it awakes or runs.
    engine::GameObject& holder = _engine.CreateGameObject("Validator");
    // Switched off before anything is built beneath it; doing so later would let the children
    // awake first.
    holder.SetActive(false);
    // The cars come before the scene parts because they set _mostBrokenGears and _mostPuzzleParts,
    // which the scene checks read. The call needs no Guarded here, as it guards each car on its
    // own.
    CheckCarTemplates(holder);
    Guarded("scene parts", [&] { CheckSceneParts(holder); });
    Guarded("scanning stage", [&] { CheckScanningStage(holder); });
    Guarded("station choice", [&] { CheckStationChoices(holder); });
    Guarded("engine station", [&] { CheckEngineStations(holder); });
    Guarded("wheel station", [this] { CheckWheelStations(); });
    for (const engine::LogLine& line : log.Lines()) {
        // Lines of other levels are not problems.
        if (line.level == engine::LogLevel::Error) Problem(line.text);
    }
    return _problems;
}

void AssetValidator::Problem(std::string line) {
    // Exact repeats are dropped, so two checks that find the same fault give one line, and the
    // first report keeps its place in the order.
    if (!Holds(_problems, line)) _problems.push_back(std::move(line));
}

void AssetValidator::Guarded(const std::string& what, const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& e) {
        Problem(what + ": " + e.what());
    }
}

// Load giving nothing has two causes. A file that exists but doesn't load is left to the loader's
// log; only an absent one gets its line here.
template <class T>
void AssetValidator::Require(const std::string& path) {
    if (_engine.Get<engine::ResourceService>().Load<T>(path)) return;
    fs::path file = _assets / (path + ".json");
    if (!fs::exists(file)) Problem("Resource " + file.string() + ": the file is missing");
}

// Read by name as the game starts: the links' hosts and the log colours. What they break is logged by the loader.
void AssetValidator::CheckStartUpFiles() {
    Require<engine::Settings>("settings");
    Require<game::ColorLogConfig>("ColorLogConfig");
}

// The engine logs what it cannot read of a catalog; a name listed in two files is caught here, with both files.
void AssetValidator::CheckCatalogs() {
    std::map<std::string, std::string> owners;
    for (const fs::path& file : CatalogFiles(_assets / "sprites")) {
        // A file the catalog cannot read is reported by the catalog itself.
        engine::AtomicFile::ReadResult read = engine::AtomicFile::Read(file, engine::AssetLimits::MaxFileBytes);
        engine::JsonTextError error;
        std::optional<nlohmann::json> parsed;
        if (read.status == engine::AtomicFile::ReadStatus::Ok)
            parsed = engine::ParseAssetJson<nlohmann::json>(read.text, error);
        if (!parsed) continue;
        const nlohmann::json& root = *parsed;
        // A root that is not an object has no sprites member and counts as an empty list. The
        // conditional makes a temporary, which the const reference keeps alive.
        const nlohmann::json& list = root.contains("sprites") ? root["sprites"] : nlohmann::json::array();
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].contains("name") || !list[i]["name"].is_string()) continue;
            std::string name = list[i]["name"].get<std::string>();
            // emplace keeps the first owner. With wheel in catalog.json and again at index 3 of
            // catalog-cars.json, the line names catalog-cars.json at /sprites/3/name and says
            // catalog.json lists it too.
            auto [it, added] = owners.emplace(name, file.filename().string());
            if (!added) {
                Problem(file.string() + ": /sprites/" + std::to_string(i) + "/name: the sprite " + Quoted(name) +
                        " is listed in " + it->second + " too");
            }
        }
    }
}

// The game's own loader: it logs every problem of the configurations and of the car and station templates they
// name.
void AssetValidator::CheckConfigurations() {
    // The configurations name templates, so these are registered before the loader runs.
    game::RegisterGameTemplates();
    game::LoadGameConfiguration();
}

void AssetValidator::CheckSkeletons() {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(_engine);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(_assets / "skeletons", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        std::string where = entry.path().string() + ": ";
        engine::SkeletonDataPtr data;
        // Caught inside the loop so that one broken skeleton doesn't keep the rest from being
        // checked.
        try {
            data = engine::SkeletonLibrary::Of(_engine).Load(name);
        } catch (const std::exception& e) {
            // The loader's message names the file and the field already.
            Problem(e.what());
            continue;
        }
        for (const engine::SkinPtr& skin : data->Skins()) {
            for (const auto& [key, attachment] : skin->Attachments()) {
                if (catalog.Contains(attachment->sprite)) continue;
                Problem(where + "skin " + Quoted(skin->Name()) + ": the attachment " + Quoted(attachment->name) +
                        " draws the sprite " + Quoted(attachment->sprite) + ", which no catalog lists");
            }
        }
        const SkeletonNames* names = SkeletonNamesOf(name);
        // A skeleton without an enumeration has no names to compare.
        if (!names) continue;
        for (const std::string& animation : names->animations) {
            // The comparison runs one way: names in the enumeration must exist in the skeleton,
            // while extra animations in the skeleton pass.
            if (data->FindAnimation(animation)) continue;
            Problem(where + names->enumeration + "." + animation + ": the skeleton has no animation of that name");
        }
        std::vector<std::string> types, skinNames;
        SkinParts(*data, types, skinNames);
        for (const std::string& type : names->skinTypes) {
            if (!Holds(types, type))
                Problem(where + "skin category " + Quoted(type) + ": the skeleton has no skin of it");
        }
        for (const std::string& skin : names->skinNames) {
            if (!Holds(skinNames, skin))
                Problem(where + "skin name " + Quoted(skin) + ": the skeleton has no skin of it");
        }
    }
}

}  // namespace validator
