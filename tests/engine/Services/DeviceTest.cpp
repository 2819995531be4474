/*
 * Checks how the device language is chosen and that vibration is refused on the desktop.
 * LanguageFrom takes the variable lookup as a function, so the table test feeds it made-up
 * environments and leaves the process's own untouched. The fixture tests go through the engine's
 * DeviceService instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Services/Device.h"
#include "engine/Services/DeviceService.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

TEST(DeviceLanguage, TakesTheFirstSetVariableAndMapsItsFirstTwoLetters) {
    using Env = std::map<std::string, std::string>;
    struct Row {
        Env env;
        const char* language;
    };
    // Rows two to four establish the precedence: LC_MESSAGES beats LANG, LC_ALL beats LC_MESSAGES
    // and LANGUAGE beats LC_ALL. Case is ignored, and a code that is too short or not supported,
    // such as "pt", becomes "other".
    const Row rows[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
        {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "it:en"}}, "it"},
        {{{"LANGUAGE", ""}, {"LANG", "en_GB"}}, "en"},
        {{{"LANG", "pt_BR.UTF-8"}}, "other"},
        {{{"LANG", "C.UTF-8"}}, "other"},
        {{{"LANG", "R"}}, "other"},
        {{{"LANG", "RU"}}, "ru"},
        {{}, "other"},
    };
    for (const Row& row : rows) {
        std::string language = Device::LanguageFrom([&](const char* name) -> const char* {
            // Gives a null pointer for an absent name, as getenv does, so the function sees the
            // same contract as in real use.
            auto it = row.env.find(name);
            return it == row.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(language, row.language) << testing::PrintToString(row.env);
    }
}

class Devices : public testing_support::HeadlessEngine {};

TEST_F(Devices, ASettingOverridesTheSystemLanguage) {
    Engine().Get<DeviceService>().SetLanguageOverride("de");
    EXPECT_EQ(Device::Language(), "de");
    Engine().Get<DeviceService>().SetLanguageOverride("");
    EXPECT_EQ(Device::Language(), Device::LanguageFrom([](const char* n) { return std::getenv(n); }));
}

TEST_F(Devices, TheDesktopRefusesToVibrate) {
    EXPECT_FALSE(Device::Vibrate(100));
    // The request is recorded although the call reports failure, so tests can see what was asked
    // for.
    EXPECT_EQ(services.vibrations, (std::vector<int>{100}));
    EXPECT_FALSE(DeviceService(Engine()).Vibrate(50));
}

}  // namespace
