#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The UI font (DejaVu Sans and its bold, oblique and bold-oblique faces) opened per pixel size. Owns SDL_ttf's
// initialisation for its lifetime. The fonts returned stay valid while this object lives.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null (logged once) when no face can be opened.
    TTF_Font* Get(int pixelSize, bool bold, bool italic);

private:
    std::map<std::tuple<int, bool, bool>, TTF_Font*> _fonts;
    bool _ready = false;
    bool _warned = false;
};

}  // namespace engine::sdl
