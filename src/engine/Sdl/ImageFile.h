#pragma once

#include <optional>
#include <string>

#include "engine/Render/Image.h"

namespace engine::sdl {

// Reads a PNG (through SDL2_image) as RGBA; nullopt when the file is missing or can't be decoded (logged).
std::optional<Image> LoadPng(const std::string& path);
// Writes RGBA pixels as a PNG; false (logged) when the file can't be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine::sdl
