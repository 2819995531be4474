/*
 * Draws text with SDL_ttf in two ways. RasterizeText cuts styled runs into measured pieces, packs
 * those into lines and then places each line in the box. Lines point into the vector of pieces,
 * and pieces point at the caller's runs, so neither may move or change before drawing ends.
 * DrawLabel fits one string onto an existing surface by trying ever smaller sizes.
 */
#include "engine/Sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Sdl/Fonts.h"

namespace engine::sdl {

namespace {

struct Piece {
    std::string text;
    const TextRun* run;
    TTF_Font* font;
    int width = 0;
    bool space = false;
    bool newline = false;
};

struct Line {
    std::vector<const Piece*> pieces;
    int width = 0;
};

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Words, single spaces and line breaks, each measured in its run's face.
std::vector<Piece> SplitPieces(Fonts& fonts, const TextDraw& text, int size) {
    std::vector<Piece> out;
    for (const TextRun& run : text.runs) {
        TTF_Font* font = fonts.Get(size, run.bold, run.italic);
        // A run whose face is missing is left out whole, its line breaks included.
        if (!font) continue;
        size_t i = 0;
        while (i < run.text.size()) {
            char c = run.text[i];
            size_t end = i + 1;
            // Both separators are ASCII, so a cut never splits a UTF-8 character. Two spaces in a
            // row become two pieces.
            if (c != ' ' && c != '\n') {
                while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n') ++end;
            }
            Piece p{run.text.substr(i, end - i), &run, font, 0, c == ' ', c == '\n'};
            if (!p.newline) TTF_SizeUTF8(font, p.text.c_str(), &p.width, nullptr);
            out.push_back(std::move(p));
            i = end;
        }
    }
    return out;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, int width, bool wrap) {
    // Starting with one line means that even text without pieces counts as one line high.
    std::vector<Line> lines(1);
    for (const Piece& p : pieces) {
        if (p.newline) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        // A word wraps only if the line already holds something, so one wider than the box is put
        // down and overruns it. In a box of 100, a line at 60 takes a word of 40 but not one of
        // 41.
        if (wrap && !p.space && !line.pieces.empty() && line.width + p.width > width) lines.emplace_back();
        // This also applies after a line break in the text; only the first line can keep its
        // indentation.
        if (p.space && lines.back().pieces.empty() && lines.size() > 1) continue;  // no leading space on a wrap
        lines.back().pieces.push_back(&p);
        lines.back().width += p.width;
    }
    for (Line& line : lines) {  // trailing spaces take no room when aligning
        while (!line.pieces.empty() && line.pieces.back()->space) {
            line.width -= line.pieces.back()->width;
            line.pieces.pop_back();
        }
    }
    return lines;
}

}  // namespace

SDL_Surface* RasterizeText(Fonts& fonts, const TextDraw& text, int width, int height) {
    if (width <= 0 || height <= 0 || text.runs.empty()) return nullptr;
    int size = std::max(1, static_cast<int>(std::lround(text.pixelSize)));
    TTF_Font* regular = fonts.Get(size, false, false);
    if (!regular) return nullptr;
    std::vector<Piece> pieces = SplitPieces(fonts, text, size);
    std::vector<Line> lines = BreakLines(pieces, width, text.wrap);
    // The regular face sets the spacing for every line, so bold or italic runs don't shift the
    // lines below them.
    int skip = TTF_FontLineSkip(regular);
    int blockHeight = skip * static_cast<int>(lines.size());
    // A block taller than the box starts above it: 60 pixels in 40 give y = -10 for the middle and
    // -20 for the bottom, and the blits clip what falls outside.
    int y = text.vAlign == TextVAlign::Top ? 0
            : text.vAlign == TextVAlign::Middle ? (height - blockHeight) / 2
                                                : height - blockHeight;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (const Line& line : lines) {
        int x = text.hAlign == TextHAlign::Left ? 0
                : text.hAlign == TextHAlign::Center ? (width - line.width) / 2
                                                    : width - line.width;
        for (const Piece* p : line.pieces) {
            if (!p->space) {
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p->font, p->text.c_str(), ToSdl(p->run->color))) {
                    // Copied, not blended: blending onto a transparent surface would darken the glyph edges.
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    SDL_Rect at{x, y, glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, target, &at);
                    SDL_FreeSurface(glyphs);
                }
            }
            // Advances by the measured width, because the blit may have changed `at` to the
            // clipped rectangle. Spaces only move x.
            x += p->width;
        }
        y += skip;
    }
    return target;
}

void DrawLabel(Fonts& fonts, SDL_Surface* target, const std::string& label, Color behind, float scale) {
    if (!target || label.empty()) return;
    // Green weighs most and blue least: pure green gives 0.587 and black ink, pure red 0.299 and
    // white.
    float luminance = 0.299f * behind.r + 0.587f * behind.g + 0.114f * behind.b;
    Color ink = luminance > 0.5f ? Color::Black() : Color::White();
    scale = scale > 0 ? scale : 1;
    // Sizes are chosen for the picture's own size, then scaled; below 6 pixels a face no longer reads.
    auto scaled = [scale](int size) { return std::max(6, static_cast<int>(std::lround(size * scale))); };
    // Dividing by the scale gives the picture's own height: a target 200 high at scale 2 counts as
    // 100, so size 25 is tried first, as a 50-pixel face, then 23 as 46.
    int size = std::clamp(static_cast<int>(std::lround(target->h / scale)) / 4, 8, 48);
    TTF_Font* font = nullptr;
    int w = 0, h = 0;
    for (; size >= 6; size -= 2) {
        font = fonts.Get(scaled(size), false, false);
        if (!font) return;
        TTF_SizeUTF8(font, label.c_str(), &w, &h);
        // Leaves a margin: a target 200 wide accepts up to 180. If no size fits, the last face
        // tried is used and the blit cuts the label at both ends.
        if (w <= target->w * 9 / 10) break;
    }
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, label.c_str(), ToSdl(ink));
    if (!glyphs) return;
    // Blended here, unlike in RasterizeText, because the label goes over a picture already drawn.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(target->w - glyphs->w) / 2, (target->h - glyphs->h) / 2, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
}

}  // namespace engine::sdl
