#pragma once

#include <memory>
#include <string_view>

#include "engine/Services/ResourceService.h"

namespace engine {

// Configuration assets of the running engine, by name ("EntityConfig") or resource path
// ("Generation/PassengerCar"): assets/<path>.json. Null when missing or malformed (see ResourceService).
struct Resources {
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return Engine::Current().Get<ResourceService>().Load<T>(path);
    }
    static void Unload(std::string_view path) { Engine::Current().Get<ResourceService>().Unload(path); }
};

}  // namespace engine
