#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Event.h"
#include "engine/Core/Format.h"

namespace engine {

// One broadcast as a recorder sees it: the name and each argument as text.
struct BroadcastRecord {
    std::string name;
    std::vector<std::string> args;
    int listeners = 0;
};

// String-keyed events with up to two typed arguments. A name is bound to the argument types of its first
// listener while it has listeners; a listener or a broadcast with other types logs an error and does nothing.
// Broadcasting a name nobody listens to does nothing. Listeners run in the order added over a snapshot taken
// when the broadcast starts, each behind the engine's callback guard. Text arguments (string literals, string
// views) travel as std::string.
class BroadcastService : public EngineModule {
    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<const std::decay_t<T>&, std::string_view> &&
                                           !std::is_same_v<std::decay_t<T>, std::nullptr_t>,
                                       std::string, std::decay_t<T>>;

public:
    explicit BroadcastService(Engine& engine) : _engine(engine), _state(std::make_shared<State>()) {}

    // Unsubscribes when the returned token is destroyed, unless released.
    template <class... Args>
    Subscription AddListener(std::string_view name, std::function<void(Args...)> fn) {
        static_assert(sizeof...(Args) <= 2, "a broadcast carries at most two arguments");
        static_assert(((!std::is_reference_v<Args> || std::is_const_v<std::remove_reference_t<Args>>)&&...),
                      "listener parameters must be values or const references");
        using Normal = std::function<void(const Carried<Args>&...)>;
        auto holder = std::make_shared<Normal>([fn = std::move(fn)](const Carried<Args>&... a) { fn(a...); });
        return Add(name, SignatureOf<Carried<Args>...>(), std::move(holder));
    }

    template <class... Args>
    void Broadcast(std::string_view name, const Args&... args) {
        static_assert(sizeof...(Args) <= 2, "a broadcast carries at most two arguments");
        using Normal = std::function<void(const Carried<Args>&...)>;
        auto listeners = Snapshot(name, SignatureOf<Carried<Args>...>());
        if (_recorder) _recorder(BroadcastRecord{std::string(name), {Describe(args)...}, int(listeners.size())});
        for (auto& listener : listeners) {
            auto& fn = *static_cast<Normal*>(listener.get());
            _engine.Guard("broadcast \"" + std::string(name) + "\"", nullptr, [&] { fn(Pass(args)...); });
        }
    }

    // Sees every broadcast, heard or not (test recorders).
    void SetRecorder(std::function<void(const BroadcastRecord&)> recorder) { _recorder = std::move(recorder); }
    int ListenerCount(std::string_view name) const;

private:
    struct Signature {
        std::type_index type;
        std::string text;
    };
    struct Listener {
        uint64_t id;
        std::shared_ptr<void> fn;
    };
    struct Channel {
        Signature signature;
        std::vector<Listener> listeners;
    };
    struct State {
        std::map<std::string, Channel, std::less<>> channels;
        uint64_t nextId = 1;
    };

    template <class... Carried>
    static Signature SignatureOf() {
        std::string text = "(";
        ((text += (text.size() > 1 ? ", " : "") + ReadableName<Carried>()), ...);
        return {typeid(void (*)(Carried...)), text + ")"};
    }
    // The argument as its listeners take it: itself, or text as std::string.
    template <class T>
    static decltype(auto) Pass(const T& value) {
        if constexpr (std::is_same_v<Carried<T>, T>) {
            return (value);
        } else {
            return std::string(std::string_view(value));
        }
    }
    template <class T>
    static std::string ReadableName() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "std::string";
        } else {
            return TypeName(typeid(T));
        }
    }
    template <class T>
    static std::string Describe(const T& value) {
        if constexpr (requires { ToInvariant(value); }) {
            return ToInvariant(value);
        } else {
            // Appended rather than concatenated: quiets a compiler false alarm in optimised builds.
            std::string text = "<";
            text.append(TypeName(typeid(T))).append(">");
            return text;
        }
    }
    Subscription Add(std::string_view name, Signature signature, std::shared_ptr<void> fn);
    std::vector<std::shared_ptr<void>> Snapshot(std::string_view name, const Signature& signature) const;
    static void Remove(const std::shared_ptr<void>& state, uint64_t id);

    Engine& _engine;
    std::shared_ptr<State> _state;
    std::function<void(const BroadcastRecord&)> _recorder;
};

}  // namespace engine
