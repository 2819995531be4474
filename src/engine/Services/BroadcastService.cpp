/*
 * Keeps listeners by name and checks their types at run time, because the header's templates store
 * callables as shared_ptr<void>. Add and Snapshot compare signatures, which is what lets Broadcast
 * cast each pointer back to its real function type. Tokens call Remove with the shared state and
 * an id.
 */
#include "engine/Services/BroadcastService.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace engine {

Subscription BroadcastService::Add(std::string_view name, Signature signature, std::shared_ptr<void> fn) {
    auto it = _state->channels.find(name);
    if (it == _state->channels.end()) {
        it = _state->channels.emplace(std::string(name), Channel{std::move(signature), {}}).first;
    } else if (it->second.signature.type != signature.type) {
        Log::Error("Listener for \"" + std::string(name) + "\" takes " + signature.text + " but \"" +
                   std::string(name) + "\" carries " + it->second.signature.text + "; not added");
        return {};
    }
    uint64_t id = _state->nextId++;
    it->second.listeners.push_back({id, std::move(fn)});
    return Subscription(_state, &Remove, id);
}

std::vector<std::shared_ptr<void>> BroadcastService::Snapshot(std::string_view name, const Signature& signature) const {
    auto it = _state->channels.find(name);
    if (it == _state->channels.end()) return {};
    if (it->second.signature.type != signature.type) {
        Log::Error("Broadcast of \"" + std::string(name) + "\" with " + signature.text + " but its listeners take " +
                   it->second.signature.text + "; not delivered");
        return {};
    }
    // The copied pointers keep the callables alive and the list fixed while listeners run: one
    // removed during a broadcast is still called in it, and one added then waits for the next.
    std::vector<std::shared_ptr<void>> out;
    out.reserve(it->second.listeners.size());
    for (const Listener& l : it->second.listeners) out.push_back(l.fn);
    return out;
}

// The id comes without a name, so the channels are searched in turn. Ids come from one counter
// shared by all names, so at most one listener matches; an unknown id changes nothing.
void BroadcastService::Remove(const std::shared_ptr<void>& state, uint64_t id) {
    auto& channels = static_cast<State*>(state.get())->channels;
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        auto& list = it->second.listeners;
        auto at = std::find_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; });
        if (at == list.end()) continue;
        list.erase(at);
        // With its last listener gone, the name is free to carry other types.
        if (list.empty()) channels.erase(it);
        return;
    }
}

int BroadcastService::ListenerCount(std::string_view name) const {
    auto it = _state->channels.find(name);
    return it == _state->channels.end() ? 0 : static_cast<int>(it->second.listeners.size());
}

}  // namespace engine
