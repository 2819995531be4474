/*
 * Opens UI fonts on demand and keeps one per clamped pixel size and style until the object is
 * destroyed. The folder comes from GARAGE_FONT_DIR when that is set and not empty, else from a
 * fixed path. Get returns null for every request if SDL_ttf failed to start.
 */
#include "engine/Sdl/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Core/Log.h"

namespace engine::sdl {

namespace {

std::string FontFolder() {
    if (const char* env = std::getenv("GARAGE_FONT_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

const char* FaceFile(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

}  // namespace

Fonts::Fonts() {
    // SDL_ttf counts initialisations, so each Fonts holds one of its own.
    _ready = TTF_Init() == 0;
}

Fonts::~Fonts() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (_ready) TTF_Quit();
}

TTF_Font* Fonts::Get(int pixelSize, bool bold, bool italic) {
    if (!_ready) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    std::string folder = FontFolder();
    TTF_Font* font = TTF_OpenFont((folder + "/" + FaceFile(bold, italic)).c_str(), pixelSize);
    if (!font && (bold || italic)) {
        font = TTF_OpenFont((folder + "/" + FaceFile(false, false)).c_str(), pixelSize);
        // A styled face that can't be opened is imitated from the regular one.
        if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    if (!font && !_warned) {
        _warned = true;
        Log::Error("Can't open the UI font in " + folder + ": " + TTF_GetError());
    }
    // A null is stored too, so a failed face is not tried again.
    _fonts[key] = font;
    return font;
}

}  // namespace engine::sdl
