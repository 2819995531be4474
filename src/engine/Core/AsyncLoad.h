#pragma once

#include <memory>

namespace engine {

// The caller's view of a scene loading over several frames. Progress is 0.9 x jobs done / jobs total while
// loading, stays at 0.9 while activation is held, and becomes 1 when the scene has been switched to, at the end
// of the frame in which loading was done and activation allowed. An empty handle (a refused load) reads 0 and
// never finishes.
class AsyncLoad {
public:
    AsyncLoad() = default;

    float Progress() const;
    bool IsDone() const { return _state && _state->done; }
    // True by default; while false the loaded scene waits at 0.9.
    bool AllowActivation() const { return _state && _state->allowActivation; }
    void SetAllowActivation(bool allow) {
        if (_state) _state->allowActivation = allow;
    }
    bool IsValid() const { return _state != nullptr; }

private:
    friend class SceneManager;
    struct State {
        int jobsDone = 0;
        int jobsTotal = 1;
        bool allowActivation = true;
        bool done = false;
    };
    explicit AsyncLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

inline float AsyncLoad::Progress() const {
    if (!_state) return 0;
    if (_state->done) return 1;
    return 0.9f * static_cast<float>(_state->jobsDone) / static_cast<float>(_state->jobsTotal);
}

}  // namespace engine
