/*
 * Prepares the data folder and connects the engine's services to it before the game starts.
 * UseDataFolder comes first: it creates and probes the folder, then records it in Paths.
 * ConfigureServices later reads that path back and uses it for the preference file, the analytics
 * log and the analytics key, and also seeds the random source and applies the settings asset.
 * Missing settings or a missing key are logged and do not stop the start.
 */
#include "app/AppServices.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/DeviceService.h"
#include "engine/Services/FilePrefsStore.h"
#include "engine/Services/JsonlAnalyticsSink.h"
#include "engine/Services/Paths.h"
#include "engine/Services/PreferenceService.h"
#include "engine/Services/RandomService.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Settings.h"
#include "engine/Services/UrlService.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The key file holds the key on its first line; it is read, never written, and never echoed.
constexpr const char* kAnalyticsKeyFile = "analytics.key";

void ConfigurePreferences(engine::Engine& engine, const fs::path& folder) {
    auto& prefs = engine.Get<engine::PreferenceService>();
    prefs.UseStore(std::make_shared<engine::FilePrefsStore>(folder / engine::FilePrefsStore::FileName));
    engine::Log::Info("Preferences: " + std::to_string(prefs.KeyCount()) + " keys from " + prefs.Store()->Describe());
}

// A non-empty environment variable wins over the file. From the file only the text before the
// first line break counts, less trailing spaces and tabs, so "abc \r\n" gives "abc"; leading
// blanks are kept. An empty result means there is no key.
std::string AnalyticsKey(const fs::path& folder) {
    if (const char* fromEnv = std::getenv("GARAGE_ANALYTICS_KEY"); fromEnv && *fromEnv) return fromEnv;
    auto text = engine::Paths::ReadText(folder, kAnalyticsKeyFile);
    if (!text) return "";
    std::string key = text->substr(0, text->find_first_of("\r\n"));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    return key;
}

void ConfigureAnalytics(engine::Engine& engine, const fs::path& folder) {
    auto& analytics = engine.Get<engine::AnalyticsService>();
    // The sink is added whether or not a key is found; only Activate depends on the key.
    analytics.AddSink(std::make_shared<engine::JsonlAnalyticsSink>(folder / engine::JsonlAnalyticsSink::FileName));
    std::string key = AnalyticsKey(folder);
    if (key.empty()) {
        engine::Log::Info("Analytics off: no key in GARAGE_ANALYTICS_KEY or " + (folder / kAnalyticsKeyFile).string());
        return;
    }
    analytics.Activate(std::move(key));
}

void ConfigureSettings(engine::Engine& engine) {
    auto settings = engine.Get<engine::ResourceService>().Load<engine::Settings>("settings");
    // Without settings both the allowed hosts and the language override are left as they were.
    if (!settings) {
        engine::Log::Error("No settings in " + (engine::Paths::Assets() / "settings.json").string() +
                           "; links stay closed");
        return;
    }
    engine.Get<engine::UrlService>().SetAllowedHosts(settings->AllowedHosts());
    engine.Get<engine::DeviceService>().SetLanguageOverride(settings->language);
}

}  // namespace

std::optional<std::string> UseDataFolder(const AppOptions& options) {
    fs::path folder = options.dataDir.empty() ? engine::Paths::DefaultPersistentData() : fs::path(options.dataDir);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "the data folder " + folder.string() + " cannot be created: " + ec.message();
    // A folder the game cannot write to would lose every preference and analytics line of the run.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp replaces the X's inside probe with the name it chose, so the same string then names
    // the file to unlink.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return "the data folder " + folder.string() + " cannot be written to: " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    // Reached only once the probe has succeeded, so a refused folder never becomes the persistent
    // one.
    engine::Paths::SetPersistentData(folder);
    return std::nullopt;
}

void ConfigureServices(engine::Engine& engine, const AppOptions& options) {
    // The optional is tested, not its value, so --seed 0 is a real seed and does not fall back to
    // the clock.
    engine.Get<engine::RandomService>().Seed(options.seed ? *options.seed : engine::RandomService::ClockSeed());
    // The folder comes from Paths and not from options.dataDir, so UseDataFolder must have run for
    // --data-dir to count here.
    fs::path folder = engine::Paths::PersistentData();
    ConfigurePreferences(engine, folder);
    ConfigureSettings(engine);
    ConfigureAnalytics(engine, folder);
}

}  // namespace app
