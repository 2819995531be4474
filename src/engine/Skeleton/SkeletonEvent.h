#pragma once

#include <string>

namespace engine {

// A named event key of an animation, as delivered to a track entry's Event handlers.
class SkeletonEvent {
public:
    SkeletonEvent(std::string name, float time) : _name(std::move(name)), _time(time) {}

    const std::string& Name() const { return _name; }
    // Seconds into the animation.
    float Time() const { return _time; }

private:
    std::string _name;
    float _time;
};

}  // namespace engine
