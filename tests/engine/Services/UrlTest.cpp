/*
 * Checks that only plain web addresses to listed hosts are opened. UrlPolicy::Check gives a reason
 * when it refuses and an empty optional when the address passes. The OpenUrl tests go through
 * Platform::OpenUrl, where an accepted address is collected in services.urls and a refused one
 * leaves just a warning in the log. The last test builds its own UrlService to see what the
 * default opener does in a headless engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services/Platform.h"
#include "engine/Services/Settings.h"
#include "engine/Services/UrlPolicy.h"
#include "engine/Services/UrlService.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

const std::vector<std::string> kHosts = {"www.garage-studio.example", "store.garage-studio.example"};

TEST(UrlPolicy, AllowsOnlyPlainWebAddressesToListedHosts) {
    struct Row {
        const char* url;
        bool allowed;
    };
    // Hosts match as whole names whatever their case, and a numeric port such as :443 does not
    // spoil the match. Sharing only the beginning or the end of a listed name is not enough.
    const Row rows[] = {
        {"https://www.garage-studio.example/doc/?lang=ru", true},
        {"https://www.garage-studio.example/terms/terms_ru.html", true},
        {"http://store.garage-studio.example/app/com.garagestudio.garage", true},
        {"HTTPS://WWW.Garage-Studio.example:443/doc/", true},
        {"https://www.garage-studio.example", true},
        {"https://www.garage-studio.example/a%20b", true},
        {"https://evil.example/doc/", false},                        // foreign host
        {"https://www.garage-studio.example.evil.example/", false},  // allowed name as a prefix
        {"https://evilwww.garage-studio.example/", false},           // allowed name as a suffix
        {"https://www.garage-studio.example@evil.example/", false},  // user info hides the real host
        {"https://user:pw@www.garage-studio.example/", false},       // user info
        {"file:///etc/passwd", false},                               // not the web
        {"javascript:alert(1)", false},
        {"ftp://www.garage-studio.example/", false},
        {"https://www.garage-studio.example/doc/;rm -rf ~", false},  // shell metacharacters and a space
        {"https://www.garage-studio.example/$(reboot)", false},
        {"https://www.garage-studio.example/`id`", false},
        {"https://www.garage-studio.example/a|b", false},
        {"https://www.garage-studio.example/\"quoted\"", false},
        {"https://www.garage-studio.example/doc/\nSecond-Line", false},  // control character
        {"https://www.garage-studio.example/%zz", false},                // broken escape
        {"https://www.garage-studio.example:80x/", false},               // port not a number
        {"https:///doc/", false},                                        // no host
        {"https://www.garage-studio.example\\@evil.example/", false},    // backslash
        {"", false},
    };
    for (const Row& row : rows) {
        // The value from Check is the refusal, hence the negation. Printable keeps the row with a
        // line break readable in the failure message.
        EXPECT_EQ(!UrlPolicy::Check(row.url, kHosts).has_value(), row.allowed) << UrlPolicy::Printable(row.url);
    }
}

TEST(UrlPolicy, AnEmptyAllowListRefusesEverything) {
    EXPECT_TRUE(UrlPolicy::Check("https://www.garage-studio.example/", {}).has_value());
    // An empty entry in the list must not act as a wildcard that lets other hosts through.
    EXPECT_TRUE(UrlPolicy::Check("https://x/", {""}).has_value());
}

class OpenUrl : public testing_support::HeadlessEngine {};

TEST_F(OpenUrl, TheShippedSettingsAllowTheGamesLinks) {
    // The fields are filled by position, so this line depends on their order in Settings. The
    // third value returns as the last part of the store page address.
    Settings settings{"www.garage-studio.example", "store.garage-studio.example", "com.garagestudio.garage", ""};
    // The test sets no hosts itself, so the engine's service must already hold this same list.
    EXPECT_EQ(Engine().Get<UrlService>().AllowedHosts(), settings.AllowedHosts());
    EXPECT_TRUE(Platform::OpenUrl(settings.StorePageUrl()));
    EXPECT_TRUE(Platform::OpenUrl("https://" + settings.makerHost + "/doc/?lang=ru"));
    EXPECT_TRUE(Platform::OpenUrl("https://" + settings.makerHost + "/terms/terms_ru.html"));
    EXPECT_EQ(services.urls, (std::vector<std::string>{
                                 "https://store.garage-studio.example/app/com.garagestudio.garage",
                                 "https://www.garage-studio.example/doc/?lang=ru",
                                 "https://www.garage-studio.example/terms/terms_ru.html",
                             }));
}

TEST_F(OpenUrl, ARefusedAddressIsLoggedAndNeverReachesTheOpener) {
    // The hex escape ends at '[', which is no hex digit, so the string holds one ESC byte followed
    // by plain text.
    EXPECT_FALSE(Platform::OpenUrl("https://www.garage-studio.example/\x1b[2J;reboot"));
    EXPECT_FALSE(Platform::OpenUrl("file:///home"));
    EXPECT_TRUE(services.urls.empty());
    // ASSERT ends the test on a wrong count, so [0] below is not read from an empty list.
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
    // The ESC byte appears as the four characters \x1B, so the raw byte does not reach whatever
    // displays the log.
    EXPECT_EQ(log.Texts(LogLevel::Warning)[0],
              "Refused to open URL \"https://www.garage-studio.example/\\x1B[2J;reboot\": it holds a character that is "
              "not allowed in an address");
}

TEST_F(OpenUrl, HeadlessTheDefaultOpenerLogsTheAddress) {
    UrlService service(Engine());
    // An empty list refuses every address, so the hosts have to be set before the call.
    service.SetAllowedHosts(kHosts);
    EXPECT_TRUE(service.OpenUrl("https://www.garage-studio.example/doc/?lang=ru"));
    // Texts() without a level compares the whole log, so the opener may write this one line and
    // nothing else.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Open URL https://www.garage-studio.example/doc/?lang=ru"}));
}

}  // namespace
