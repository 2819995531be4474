#pragma once

// nlohmann-json as the engine builds it: JSON_DIAGNOSTICS is on for the whole build, so conversion errors name
// the JSON pointer of the bad value. With it, GCC 12 at -O3 reports a false -Warray-bounds inside the library's
// own parent bookkeeping; include the library through this header so optimised builds stay warning-free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#include <nlohmann/json.hpp>
#pragma GCC diagnostic pop
