#pragma once

#include <string_view>

namespace engine {

// Platform bridges of the running engine.
struct Platform {
    // Opens an allowed http or https address in the desktop's browser (see UrlService); refused ones are
    // logged. True when it was handed on.
    static bool OpenUrl(std::string_view url);
};

}  // namespace engine
