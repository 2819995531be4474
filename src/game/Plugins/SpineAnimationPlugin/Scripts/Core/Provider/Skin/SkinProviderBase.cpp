/*
 * Keeps two separate skins and applies one at a time: the mix, rebuilt from Model, and the default
 * skin, which SetSkin extends. Each change edits its skin first and then passes it to ReloadSkin
 * of the derived provider, so the last call decides which one shows.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinProviderBase.h"

#include <algorithm>

#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonError.h"

namespace game {

namespace {

std::string Composed(std::string_view type, std::string_view name) {
    return std::string(type) + "/" + std::string(name);
}

}  // namespace

void SkinProviderBase::Initialize() {
    if (Model.empty()) {
        // The skeleton already wears this skin, so nothing is reloaded; WritableDefaultSkin copies
        // it before the first write if needed.
        _defaultSkin = TargetSkeleton().Skin();
        return;
    }
    RebuildMixSkin();
    ReloadSkin(_mixSkin);
}

void SkinProviderBase::SetSkin(std::string_view type, std::string_view name) {
    SetSkin(Composed(type, name));
}

void SkinProviderBase::SetSkin(std::string_view name) {
    engine::SkinPtr skin = FindSkin(name);
    WritableDefaultSkin().AddSkin(*skin);
    ReloadSkin(_defaultSkin);
}

void SkinProviderBase::SetMixSkin(std::string_view type, std::string_view name) {
    _modelInitilize = SkinModel{std::string(type), std::string(name)};
    // DuplicateReceipt is true when the type is absent, so this removes an existing entry. The
    // replacement then goes to the end of Model and overrides earlier entries on shared
    // attachments.
    if (!DuplicateReceipt(type)) RemoveSkin(type);
    Model.push_back(_modelInitilize);
    _mixSkin->AddSkin(*FindSkin(Composed(type, name)));
    ReloadSkin(_mixSkin);
}

void SkinProviderBase::RemoveSkin(std::string_view type) {
    // The mix has to be rebuilt from the remaining entries, because an attachment overridden by
    // the removed skin must come back.
    std::erase_if(Model, [type](const SkinModel& entry) { return entry.Type == type; });
    RebuildMixSkin();
    ReloadSkin(_mixSkin);
    ReloadSkin(_mixSkin);
}

void SkinProviderBase::RemoveAll() {
    Model.clear();
    _mixSkin->Clear();
    _defaultSkin = TargetSkeleton().Data().DefaultSkin();
    ReloadSkin(_defaultSkin);
}

engine::SkinPtr SkinProviderBase::FindSkin(std::string_view fullName) {
    const engine::SkeletonData& data = TargetSkeleton().Data();
    engine::SkinPtr skin = data.FindSkin(fullName);
    if (!skin) {
        throw engine::SkeletonError("The skeleton data \"" + data.Name() + "\" has no skin \"" + std::string(fullName) +
                                    "\"");
    }
    return skin;
}

void SkinProviderBase::RebuildMixSkin() {
    _mixSkin->Clear();
    for (const SkinModel& entry : Model) _mixSkin->AddSkin(*FindSkin(Composed(entry.Type, entry.Name)));
}

engine::Skin& SkinProviderBase::WritableDefaultSkin() {
    if (_defaultSkin == _mixSkin) return *_mixSkin;
    // Runs once per foreign skin: afterwards _defaultSkin and _privateDefault are the same object,
    // and later calls add to that copy.
    if (_defaultSkin != _privateDefault) {
        auto copy = std::make_shared<engine::Skin>(_defaultSkin->Name());
        copy->AddSkin(*_defaultSkin);
        _privateDefault = copy;
        _defaultSkin = copy;
    }
    return *_privateDefault;
}

bool SkinProviderBase::DuplicateReceipt(std::string_view type) const {
    return std::none_of(Model.begin(), Model.end(), [type](const SkinModel& entry) { return entry.Type == type; });
}

}  // namespace game
