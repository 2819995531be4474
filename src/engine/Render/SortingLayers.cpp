/*
 * Keeps one process-wide list of layer names and turns a name into its position by searching that
 * list on each call. An index taken before a Set may therefore stand for a different layer
 * afterwards.
 */
#include "engine/Render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(std::string_view name) {
    auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) Log::Warning("Unknown sorting layer " + std::string(name));
    // Goes one call deep at most, since Set puts "Default" back into a list that lacks it.
    return IndexOf("Default");
}

}  // namespace engine
