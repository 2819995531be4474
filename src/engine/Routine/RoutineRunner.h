#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Routine/Routine.h"

namespace engine {

class Component;
class Engine;

// Owns the frames of every running routine of one engine and steps them in the routines phase: at most once per
// routine per frame, in start order.
class RoutineRunner {
public:
    explicit RoutineRunner(Engine& engine) : _engine(engine) {}
    ~RoutineRunner();

    // Runs the first step now. An owner that is not active in hierarchy gets an error line and an empty handle.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stopping from inside the routine lets the current step run to its next co_await, then frees the frame.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return _byHandle.size(); }

    void RunPhase();
    void Clear();

private:
    struct Entry {
        uint64_t serial;
        ObjectId owner;
        Routine::Handle frame;
        int64_t lastStepFrame;
        bool running = false;
        bool stopped = false;
    };

    void StepEntry(Entry& entry);
    bool Ready(const WaitState& wait) const;
    void Finish(Entry& entry);
    void Compact();

    Engine& _engine;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<uint64_t, Entry*> _byHandle;
    uint64_t _nextSerial = 1;
    int _walking = 0;
};

}  // namespace engine
