#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Skeleton/RegionAttachment.h"

namespace engine {

// Attachments by (slot index, attachment name). Skins of the skeleton data are shared and read-only; a skin made
// with Skin(name) belongs to whoever made it and is composed with Clear and AddSkin. Our skeleton format gives
// skins no bones or constraints, so a skin is its attachments.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Null when the skin has no attachment of that name for the slot.
    AttachmentPtr GetAttachment(int slot, std::string_view name) const;
    void SetAttachment(int slot, std::string name, AttachmentPtr attachment);
    // Copies every attachment of `other`; an entry of `other` replaces one with the same (slot, name).
    void AddSkin(const Skin& other);
    void Clear() { _attachments.clear(); }

    using Key = std::pair<int, std::string>;
    const std::map<Key, AttachmentPtr, std::less<>>& Attachments() const { return _attachments; }

private:
    std::string _name;
    std::map<Key, AttachmentPtr, std::less<>> _attachments;
};

using SkinPtr = std::shared_ptr<const Skin>;

}  // namespace engine
