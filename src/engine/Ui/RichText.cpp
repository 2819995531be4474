/*
 * Scans the text once, collecting characters in a pending buffer and cutting a run where a tag is
 * recognised. Style holds the nesting: a stack of colours and depth counters for bold and italic,
 * so a closing tag returns to the enclosing style.
 */
#include "engine/Ui/RichText.h"

#include <optional>

namespace engine {

namespace {

struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

// Applies one tag to the style; false when it is not a tag we know, so it stays literal.
bool ApplyTag(std::string_view tag, Style& s) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    if (tag == "/b") return s.bold > 0 ? (--s.bold, true) : false;
    if (tag == "/i") return s.italic > 0 ? (--s.italic, true) : false;
    if (tag == "/color") return !s.colors.empty() ? (s.colors.pop_back(), true) : false;
    if (tag.substr(0, 6) == "color=") {
        std::string_view value = tag.substr(6);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        std::optional<Color> c = ParseHtmlColor(value);
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    auto current = [&] {
        return TextRun{{}, style.colors.empty() ? baseColor : style.colors.back(), style.bold > 0, style.italic > 0};
    };
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run = current();
        run.text = std::move(pending);
        pending.clear();
        // A rejected tag has already caused a flush, so "a<x>b" arrives here in two pieces and is
        // joined back into one run.
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
            runs.back().italic == run.italic) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            Style before = style;
            // Must come before ApplyTag, because flush gives the buffered text the style in force
            // at that moment.
            flush();
            if (ApplyTag(text.substr(i + 1, close - i - 1), style)) {
                i = close + 1;
                continue;
            }
            style = before;
        }
        // After a rejected tag only the '<' is taken as text, so in "<x<b>c" the scan still finds
        // <b>.
        pending += text[i++];
    }
    flush();
    return runs;
}

}  // namespace engine
