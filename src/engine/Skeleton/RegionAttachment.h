#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture on a slot: a catalog sprite drawn `width` x `height` skeleton units, centred at (x, y) in its bone's
// space and turned by `rotation` degrees. Immutable; skins share attachments by pointer.
struct RegionAttachment {
    std::string name;
    std::string sprite;
    float x = 0, y = 0;
    float rotation = 0;
    float width = 0, height = 0;
};

using AttachmentPtr = std::shared_ptr<const RegionAttachment>;

}  // namespace engine
