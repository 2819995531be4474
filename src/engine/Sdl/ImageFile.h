#pragma once

#include <optional>
#include <string>

#include "engine/Render/Bitmap.h"

namespace engine::sdl {

// Reads a PNG (through SDL2_image) as RGBA; nullopt when the file is missing or can't be decoded (logged).
std::optional<Bitmap> LoadPng(const std::string& path);
// Writes RGBA pixels as a PNG; false (logged) when the file can't be written.
bool SavePng(const Bitmap& image, const std::string& path);

}  // namespace engine::sdl
