#pragma once

#include "engine/Core/Color.h"
#include "engine/Skeleton/RegionAttachment.h"
#include "engine/Skeleton/SlotData.h"

namespace engine {

// A slot of a skeleton instance: its colour and the attachment it shows now (null for none). The attachment is
// shared, so it stays valid when the skin it came from is cleared.
struct Slot {
    const SlotData* data = nullptr;  // owned by the skeleton data the skeleton keeps alive
    Color color;
    AttachmentPtr attachment;
};

}  // namespace engine
