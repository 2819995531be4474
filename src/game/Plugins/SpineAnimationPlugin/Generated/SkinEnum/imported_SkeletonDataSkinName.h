#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "imported": its composed skins are named category + "/" + name.
enum class imported_SkeletonDataSkinName : int {};
ENGINE_ENUM_NAMES(imported_SkeletonDataSkinName)

}  // namespace SpineCustom::Enum
