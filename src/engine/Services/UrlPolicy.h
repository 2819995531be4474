#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which addresses the game may hand to the desktop's opener: http or https only, to an allowed host (exact,
// case-insensitive), with an optional numeric port, no user info, and only plain URL characters: no spaces,
// control characters, quotes, backslashes or shell metacharacters, and '%' only as a valid escape.
class UrlPolicy {
public:
    // Nullopt when `url` is allowed, else the reason it is refused.
    static std::optional<std::string> Check(std::string_view url, const std::vector<std::string>& allowedHosts);
    // The address made safe for a log line: anything outside printable ASCII as \xNN.
    static std::string Printable(std::string_view url);
};

}  // namespace engine
