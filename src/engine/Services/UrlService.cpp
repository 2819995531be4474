/*
 * Passes an address to the opener only after UrlPolicy accepts it. The host list starts empty, so
 * every address is refused until SetAllowedHosts supplies some.
 */
#include "engine/Services/UrlService.h"

#include "engine/Core/Log.h"
#include "engine/Services/UrlPolicy.h"

namespace engine {

UrlService::UrlService(Engine&) : _opener([](const std::string& url) { Log::Info("Open URL " + url); }) {}

bool UrlService::OpenUrl(std::string_view url) {
    if (auto reason = UrlPolicy::Check(url, _hosts)) {
        Log::Warning("Refused to open URL \"" + UrlPolicy::Printable(url) + "\": " + *reason);
        return false;
    }
    _opener(std::string(url));
    return true;
}

}  // namespace engine
