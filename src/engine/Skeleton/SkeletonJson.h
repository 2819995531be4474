#pragma once

#include <string>
#include <string_view>

#include "engine/Skeleton/SkeletonData.h"

namespace engine {

// Reads our skeleton format. One JSON object per skeleton; every name is exact and case-sensitive:
//
//   "defaultMix": seconds (optional, 0)
//   "bones":  [ { "name", "parent" (an earlier bone; absent for the root), "x", "y", "rotation",
//                 "scaleX", "scaleY" } ]                         numbers default to 0, scales to 1
//   "slots":  [ { "name", "bone", "attachment" (optional), "color" ("#RRGGBBAA", optional) } ]   in draw order
//   "skins":  { "default": { SLOT: { ATTACHMENT: { "sprite" (catalog name; default the attachment's name),
//                 "x", "y", "rotation", "width", "height" } } }, "Category/Name": { ... } }   "default" required
//   "events": [ NAME, ... ]
//   "animations": { NAME: { "duration": seconds,
//       "bones":  { BONE: { "rotate": [ { "time", "angle", "curve" } ],
//                            "translate" / "scale": [ { "time", "x", "y", "curve" } ] } },
//       "slots":  { SLOT: { "attachment": [ { "time", "name" (null: none) } ],
//                            "color": [ { "time", "color", "curve" } ] } },
//       "events": [ { "time", "name" } ] } }
//
// Skeleton units are pixels, 100 to a world unit. Rotations add to the setup pose, translations add to it, scales
// multiply it. "curve" is "linear" (default) or "stepped". Key times run in order within [0, duration].
// A file that breaks a rule throws SkeletonError naming the file, the JSON pointer and the rule.
class SkeletonJson {
public:
    static SkeletonDataPtr Parse(std::string_view text, const std::string& name, const std::string& file);
};

}  // namespace engine
