/*
 * Decides whether an address may be opened, returning a reason when not. Check tests the
 * characters of the whole address first, then the scheme, then cuts out the authority for
 * CheckAuthority to compare with the allowed hosts. Later steps rely on that order, since they see
 * only plain characters. Printable is separate and accepts any bytes, so a refused address can be
 * logged.
 */
#include "engine/Services/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {

bool IsHex(char c) {
    // The cast matters: the ctype functions are undefined for negative char values other than EOF.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Unreserved and the delimiters a web address needs; everything a shell would act on is left out.
bool IsPlainUrlChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@%=&+,").find(c) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::optional<std::string> CheckCharacters(std::string_view url) {
    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (!IsPlainUrlChar(c)) return "it holds a character that is not allowed in an address";
        // Two characters must follow the '%': "a%2" is refused because i + 2 equals the size,
        // while "a%2F" passes.
        if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
            return "it holds a '%' that is not an escape";
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckAuthority(std::string_view authority, const std::vector<std::string>& hosts) {
    // Must come before the colon split: in "name:80@host" that split would take "name" for the
    // host.
    if (authority.find('@') != std::string_view::npos) return "it carries user info";
    std::string_view host = authority;
    if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        host = authority.substr(0, colon);
        // One to five digits; a colon with nothing after it is refused too.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) {
            return "its port is not a number";
        }
    }
    if (host.empty()) return "it names no host";
    std::string lowered = Lower(host);
    for (const std::string& allowed : hosts) {
        if (!allowed.empty() && lowered == Lower(allowed)) return std::nullopt;
    }
    return "its host " + std::string(host) + " is not in the allowed list";
}

}  // namespace

std::optional<std::string> UrlPolicy::Check(std::string_view url, const std::vector<std::string>& allowedHosts) {
    if (auto bad = CheckCharacters(url)) return bad;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return "it is not an http or https address";
    std::string scheme = Lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") return "it is not an http or https address";
    std::string_view rest = url.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return CheckAuthority(authority, allowedHosts);
}

std::string UrlPolicy::Printable(std::string_view url) {
    std::string out;
    for (unsigned char c : url) {
        // The backslash is escaped as well, as \x5C, so an escape in the output cannot be mistaken
        // for text from the address.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace engine
