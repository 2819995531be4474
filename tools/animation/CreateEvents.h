#pragma once

#include <filesystem>
#include <string>

#include "engine/Skeleton/SkeletonData.h"

namespace SpineCustom::Generate {

// Writes the starting point of a skeleton's event table: `assetName`.h in `path`, a class of that name in namespace
// SpineCustom::Core::Provider::Event deriving from game::AbstractSpineEventProvider, with its Launcher and the four
// handlers; the custom event handler tests the event's name against each event of the data, in the data's order,
// with an empty branch for each. The table is then edited by hand.
class CreateEvents {
public:
    // The file is written anew (an existing one is replaced, never appended to), and "Event Provider creation is
    // successful" is logged only once it is. False, with an error line and no file touched, when assetName or an
    // event name is not a C++ identifier; false as well when the file could not be written.
    static bool CreateEventsAsset(const std::string& assetName, const std::filesystem::path& path,
                                  const engine::SkeletonData& skeletonData);
    // The name of the file that CreateEventsAsset writes for `assetName`, within its folder.
    static std::string FileName(const std::string& assetName);
};

}  // namespace SpineCustom::Generate
