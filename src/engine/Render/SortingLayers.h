#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's named sorting layers, back to front. "Default" always exists.
class SortingLayers {
public:
    // Replaces the list; "Default" is kept (first, unless the list places it).
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's position back to front; an unknown name logs one warning and counts as "Default".
    static int IndexOf(std::string_view name);
};

}  // namespace engine
