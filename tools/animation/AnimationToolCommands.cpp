/*
 * Parses the command line of the animation tools and runs the one subcommand it selects. The Add
 * functions bind every option to a single Options object and keep the subcommand pointers in
 * Commands; after parsing, Dispatch tests those pointers and calls the matching function. Each
 * command reads its JSON settings afresh, then generates a source file or works on a stored list.
 * A command reports failure by returning false or by throwing, and Run turns both into exit status
 * 2.
 */
#include "animation/AnimationToolCommands.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "animation/CreateEnum.h"
#include "animation/CreateEvents.h"
#include "animation/EventProviderConfig.h"
#include "animation/LoadJSON.h"
#include "animation/SettingsPluginSpine.h"
#include "animation/SkeletonNames.h"
#include "engine/Core/Log.h"
#include "engine/Services/Paths.h"

namespace game {

namespace {

namespace fs = std::filesystem;
using SpineCustom::Generate::SkeletonNames;

// Shared by all subcommands: skeleton, name and model.Path are each bound by several of them,
// which works because one run carries out one command. An empty settingsFile or eventConfigFile
// stands for the default under root, and an empty dataDir leaves the persistent data folder as it
// is.
struct Options {
    fs::path root = ".";
    fs::path settingsFile;
    fs::path eventConfigFile;
    fs::path dataDir;
    fs::path skeleton;
    std::string kind = "animations";
    std::string name;
    bool force = false;
    CompressedModel model;
};

// Parses the file and converts it through the from_json of T. Parse and conversion errors are
// thrown again with the file's path in front, as the JSON library does not know which file it was
// given.
template <class T>
T ReadAsset(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read the file");
    try {
        return nlohmann::ordered_json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
            .get<T>();
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// The default path is worked out here, after parsing, so it follows --root: with --root proj it is
// proj/tools/animation/SettingsPluginSpine.json.
SettingsPluginSpine ReadSettings(const Options& o) {
    return ReadAsset<SettingsPluginSpine>(o.settingsFile.empty() ? o.root / "tools/animation/SettingsPluginSpine.json"
                                                                 : o.settingsFile);
}

EventProviderConfig ReadEventConfig(const Options& o) {
    auto config = ReadAsset<EventProviderConfig>(
        o.eventConfigFile.empty() ? o.root / "tools/animation/EventProviderConfig.json" : o.eventConfigFile);
    // The config asset holds NameJSON alone. The settings must be filled in before any list call,
    // because their PatchJSON is the first part of the list file's path.
    config.SettingsConfig = ReadSettings(o);
    return config;
}

// The generation folder of the settings, inside the project root.
fs::path OutputFolder(const Options& o, const std::string& folder) {
    auto path = engine::Paths::Under(o.root, folder);
    if (!path) throw std::runtime_error("the folder \"" + folder + "\" lies outside the project root");
    return *path;
}

// Animation names go to one folder of the settings, both kinds of skin names to the other.
bool GenerateEnum(const Options& o) {
    SettingsPluginSpine settings = ReadSettings(o);
    engine::SkeletonDataPtr data = SkeletonNames::Read(o.skeleton);
    if (o.kind == "animations") {
        return SpineCustom::Generate::CreateEnum::Create(o.name, SkeletonNames::Animations(*data),
                                                         OutputFolder(o, settings.PatchGenerationAnimationEnum));
    }
    // The option check lets three kinds through, so what is left here is skin-names.
    auto names = o.kind == "skin-types" ? SkeletonNames::SkinTypes(*data) : SkeletonNames::SkinNames(*data);
    return SpineCustom::Generate::CreateEnum::Create(o.name, names, OutputFolder(o, settings.PatchGenerationSkinEnum));
}

// An event table is edited by hand once generated, so one that exists is only written anew when asked to.
bool GenerateEvents(const Options& o) {
    using SpineCustom::Generate::CreateEvents;
    SettingsPluginSpine settings = ReadSettings(o);
    engine::SkeletonDataPtr data = SkeletonNames::Read(o.skeleton);
    fs::path folder = OutputFolder(o, settings.PatchGenerationEvents);
    // Uses the same FileName as the writer, so the file tested is the file that would be replaced:
    // --name HeroEvents gives HeroEvents.h in the folder.
    fs::path table = folder / CreateEvents::FileName(o.name);
    if (!o.force && fs::exists(table)) {
        engine::Log::Error(table.string() +
                           " exists and may hold edits made by hand: it was left as it is (--force "
                           "writes it anew)");
        return false;
    }
    return CreateEvents::CreateEventsAsset(o.name, folder, *data);
}

bool ListEventProviders(const Options& o, std::ostream& out) {
    EventProviderConfig config = ReadEventConfig(o);
    // The list in memory starts as the stored one: listing must never write an empty list over it.
    if (auto file = LoadJSON::PathJson(config.SettingsConfig.PatchJSON + config.NameJSON)) {
        config.AllEventProviderList = LoadJSON::LoadFileJSON<EventProviderData>(*file).value_or(EventProviderData{});
    }
    for (const EventProviderList& entry : config.GetListDictionary()) out << entry.Name << "\n";
    return true;
}

// The options are bound by reference and filled in during parsing, so o must outlive the parse.
void AddGlobalOptions(CLI::App& cli, Options& o) {
    cli.add_option("--root", o.root, "Project root; generated files go under it (default: the current folder)");
    cli.add_option("--settings", o.settingsFile, "Settings (default ROOT/tools/animation/SettingsPluginSpine.json)");
    cli.add_option("--event-config", o.eventConfigFile,
                   "Event table list config (default ROOT/tools/animation/EventProviderConfig.json)");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the list files (default $XDG_DATA_HOME/garage, else ~/.local/share/garage)");
}

// The CLI::App that created the subcommands owns them, so these pointers last as long as it does.
// Dispatch dereferences them all in turn, so both AddGenerators and AddLists must have run before
// it.
struct Commands {
    CLI::App* enumNames = nullptr;
    CLI::App* events = nullptr;
    CLI::App* providersAdd = nullptr;
    CLI::App* providersList = nullptr;
    CLI::App* compressedAdd = nullptr;
    CLI::App* compressedRemove = nullptr;
};

void AddGenerators(CLI::App& cli, Options& o, Commands& c) {
    c.enumNames = cli.add_subcommand("enum", "Write the enumeration of a skeleton's animation or skin names");
    c.enumNames->add_option("skeleton", o.skeleton, "Skeleton data file")->required();
    c.enumNames->add_option("--kind", o.kind, "animations (default), skin-types or skin-names")
        ->check(CLI::IsMember({"animations", "skin-types", "skin-names"}));
    c.enumNames->add_option("--name", o.name, "Name of the enumeration and its file")->required();

    c.events = cli.add_subcommand("events", "Write the event table of a skeleton");
    c.events->add_option("skeleton", o.skeleton, "Skeleton data file")->required();
    c.events->add_option("--name", o.name, "Name of the class and its file")->required();
    c.events->add_flag("--force", o.force, "Write the table anew even when its file exists (hand edits are lost)");
}

void AddLists(CLI::App& cli, Options& o, Commands& c) {
    auto* providers = cli.add_subcommand("event-providers", "The list of event tables created so far");
    // Naming the group without add or list is a parse error, so Dispatch need not test the group
    // itself.
    providers->require_subcommand(1);
    c.providersAdd = providers->add_subcommand("add", "Add a name to the list");
    c.providersAdd->add_option("name", o.name, "Name of the event table")->required();
    c.providersList = providers->add_subcommand("list", "Print the list, one name a line");

    auto* compressed = cli.add_subcommand("compressed", "The texture-compression list");
    compressed->require_subcommand(1);
    c.compressedAdd = compressed->add_subcommand("add", "Add an entry unless one has that path");
    // The path both identifies the entry and is stored in it. Options left out keep the defaults
    // of CompressedModel: 0 for the numbers and false for Use.
    c.compressedAdd->add_option("path", o.model.Path, "Asset path")->required();
    c.compressedAdd->add_option("--format-ios", o.model.TextureFormatIOS);
    c.compressedAdd->add_option("--format-android", o.model.TextureFormatAndroid);
    c.compressedAdd->add_option("--quality-ios", o.model.CompressionQualityIOS);
    c.compressedAdd->add_option("--quality-android", o.model.CompressionQualityAndroid);
    c.compressedAdd->add_option("--max-size", o.model.MaxSize);
    c.compressedAdd->add_flag("--use", o.model.Use);
    c.compressedRemove = compressed->add_subcommand("remove", "Remove the first entry with that path");
    c.compressedRemove->add_option("path", o.model.Path, "Asset path")->required();
}

bool RemoveCompressed(const Options& o) {
    SettingsPluginSpine settings = ReadSettings(o);
    settings.Load();
    return settings.RemoveElement(o.model.Path);
}

// A CLI::App converts to true once it has been parsed from the command line. A new subcommand
// needs a test here as well, or it falls through to the final false and exits with 2.
bool Dispatch(const Commands& c, const Options& o, std::ostream& out) {
    if (*c.enumNames) return GenerateEnum(o);
    if (*c.events) return GenerateEvents(o);
    if (*c.providersAdd) return ReadEventConfig(o).AddNewEventProvider(o.name);
    if (*c.providersList) return ListEventProviders(o, out);
    if (*c.compressedAdd) return ReadSettings(o).AddCompressedModel(o.model.Path, o.model);
    if (*c.compressedRemove) return RemoveCompressed(o);
    return false;
}

}  // namespace

int AnimationToolCommands::Run(int argc, const char* const* argv, std::ostream& out) {
    CLI::App cli{"Offline tools of the animation layer: name enumerations, event tables, settings lists.",
                 "animation-tools"};
    cli.require_subcommand(1);
    Options o;
    Commands commands;
    AddGlobalOptions(cli, o);
    AddGenerators(cli, o, commands);
    AddLists(cli, o, commands);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a ParseError, for which exit prints the text to out and
        // returns 0. The library's other codes are folded into 2, so a missing --name, 106 in
        // CLI11, ends as 2.
        return cli.exit(e, out, std::cerr) == 0 ? 0 : 2;
    }
    try {
        // Must come before Dispatch, since the list files are looked up under the persistent data
        // folder.
        if (!o.dataDir.empty()) engine::Paths::SetPersistentData(o.dataDir);
        return Dispatch(commands, o, out) ? 0 : 2;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 2;
    }
}

}  // namespace game
