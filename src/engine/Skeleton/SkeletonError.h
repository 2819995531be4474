#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A skeleton file that breaks the format, or a name the skeleton data lacks (animation, skin, slot).
class SkeletonError : public std::runtime_error {
public:
    explicit SkeletonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
