#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Core/Object.h"

namespace engine {

class Component;
class Engine;

struct InvokeHandle {
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    bool operator==(const InvokeHandle&) const = default;
};

// Delayed and repeating calls, and delayed destroys, serviced right after the routines. Unlike routines they
// survive the owner's deactivation and die only with its destruction. A call is due once the scaled time since it
// was scheduled reaches its delay; a delay of 0 runs in the same frame when scheduled before the service, else in
// the next frame. Repeating calls catch up: one call per elapsed period.
class Invoker {
public:
    explicit Invoker(Engine& engine) : _engine(engine) {}

    InvokeHandle Invoke(Component& owner, float delay, std::function<void()> fn);
    InvokeHandle InvokeRepeating(Component& owner, float firstDelay, float period, std::function<void()> fn);
    void DestroyLater(Object& target, float delay);
    void Cancel(InvokeHandle handle);
    void CancelAll(const Component& owner);
    bool IsPending(InvokeHandle handle) const;
    void RunPhase();

private:
    struct Entry {
        uint64_t serial;
        ObjectId owner;
        ObjectId destroyTarget;
        std::function<void()> fn;
        double nextDue;
        float period;
        bool repeating;
        int64_t frameScheduled;
        bool afterService;
        bool dead = false;
    };
    InvokeHandle Schedule(Entry entry);
    bool Due(const Entry& e) const;
    void Run(Entry& e, size_t index);

    Engine& _engine;
    std::vector<Entry> _entries;
    uint64_t _nextSerial = 1;
    int64_t _serviceFrame = -1;
};

}  // namespace engine
