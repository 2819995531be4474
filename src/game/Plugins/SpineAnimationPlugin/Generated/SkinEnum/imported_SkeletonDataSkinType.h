#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "imported": its composed skins are named category + "/" + name.
enum class imported_SkeletonDataSkinType : int {};
ENGINE_ENUM_NAMES(imported_SkeletonDataSkinType)

}  // namespace SpineCustom::Enum
