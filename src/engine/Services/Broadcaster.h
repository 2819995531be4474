#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/Services/BroadcastService.h"

namespace engine {

// The string-keyed broadcaster of the running engine (see BroadcastService for the rules).
struct Broadcaster {
    // `fn` is any callable with a fixed signature of up to two parameters; keep the returned token as long as
    // the listener should stay.
    template <class F>
    static Subscription AddListener(std::string_view name, F&& fn) {
        return Service().AddListener(name, std::function(std::forward<F>(fn)));
    }
    static void RemoveListener(Subscription& token) { token.Unsubscribe(); }
    template <class... Args>
    static void Broadcast(std::string_view name, const Args&... args) {
        Service().Broadcast(name, args...);
    }

private:
    static BroadcastService& Service() { return Engine::Current().Get<BroadcastService>(); }
};

}  // namespace engine
