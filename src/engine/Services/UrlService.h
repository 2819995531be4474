#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Engine.h"

namespace engine {

// Opens web addresses for the game, only those UrlPolicy allows. The opener is the front end's: the window front
// end installs one that hands the address to the desktop (no shell involved); headless, the default one logs
// "Open URL " + address instead.
class UrlService : public EngineModule {
public:
    using Opener = std::function<void(const std::string& url)>;
    explicit UrlService(Engine&);

    void SetAllowedHosts(std::vector<std::string> hosts) { _hosts = std::move(hosts); }
    const std::vector<std::string>& AllowedHosts() const { return _hosts; }
    void SetOpener(Opener opener) { _opener = std::move(opener); }
    // True when the address was handed to the opener; a refused one is logged with the reason.
    bool OpenUrl(std::string_view url);

private:
    std::vector<std::string> _hosts;
    Opener _opener;
};

}  // namespace engine
