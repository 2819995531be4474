/*
 * Forwards the address to the UrlService of the current engine.
 */
#include "engine/Services/Platform.h"

#include "engine/Services/UrlService.h"

namespace engine {

bool Platform::OpenUrl(std::string_view url) {
    return Engine::Current().Get<UrlService>().OpenUrl(url);
}

}  // namespace engine
