#pragma once

#include <string_view>
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

// Splits rich text into styled runs: <color=name|#RRGGBB[AA]>...</color>, <b>...</b> and <i>...</i>, nested.
// Any other tag, a colour that doesn't parse and a closing tag with nothing open are kept as literal text.
// Runs without a colour tag take `baseColor`.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

}  // namespace engine
