#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Services/Json.h"

namespace engine {

// Why a JSON text could not be read.
struct JsonTextError {
    int line = 0;  // 1-based; 0 when the problem has no place in the text
    int column = 0;
    std::string pointer;  // the JSON pointer of the value at fault, "" when unknown or the whole text
    std::string problem;

    // "line 3, column 7: <problem>" for bad syntax; "at /a/0 (line 3, column 7): <problem>" for a bad value.
    std::string Describe() const;
};

// Parses a whole text; nullopt with `error` for every text it cannot read. Beyond bad syntax that includes a number
// too large for any type (1e400, a 400-digit integer), which the JSON library reports as a range error.
template <class J>
std::optional<J> ParseJsonText(std::string_view text, JsonTextError& error);

// ParseJsonText for the game's assets, which hold no number beyond what a float can: every number the engine and
// the game read from them is a float or a small integer. A larger one is refused with its pointer, so no loader
// ever reads infinity.
template <class J>
std::optional<J> ParseAssetJson(std::string_view text, JsonTextError& error);

// The number as a finite float; nullopt for a value that is not a number or lies beyond the float range.
template <class J>
std::optional<float> FiniteFloat(const J& value);

extern template std::optional<nlohmann::json> ParseJsonText(std::string_view, JsonTextError&);
extern template std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view, JsonTextError&);
extern template std::optional<nlohmann::json> ParseAssetJson(std::string_view, JsonTextError&);
extern template std::optional<nlohmann::ordered_json> ParseAssetJson(std::string_view, JsonTextError&);
extern template std::optional<float> FiniteFloat(const nlohmann::json&);
extern template std::optional<float> FiniteFloat(const nlohmann::ordered_json&);

}  // namespace engine
