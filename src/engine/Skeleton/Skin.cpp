/*
 * Keeps attachments in an ordered map that can be searched with a string_view, so a lookup builds
 * no temporary std::string.
 */
#include "engine/Skeleton/Skin.h"

namespace engine {

namespace {
struct KeyView {
    int slot;
    std::string_view name;
};
// Both mixed comparisons must order exactly as std::pair does, slot first and then name, or find
// would miss keys the map holds.
bool operator<(const Skin::Key& a, const KeyView& b) {
    return a.first < b.slot || (a.first == b.slot && a.second < b.name);
}
bool operator<(const KeyView& a, const Skin::Key& b) {
    return a.slot < b.first || (a.slot == b.first && a.name < b.second);
}
}  // namespace

AttachmentPtr Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = _attachments.find(KeyView{slot, name});
    return it == _attachments.end() ? nullptr : it->second;
}

void Skin::SetAttachment(int slot, std::string name, AttachmentPtr attachment) {
    _attachments[Key{slot, std::move(name)}] = std::move(attachment);
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (const auto& [key, attachment] : other._attachments) _attachments[key] = attachment;
}

}  // namespace engine
