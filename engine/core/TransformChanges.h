// A count of the times a transform forgot world values it had worked out, because it or one
// above it was written or re-parented. Whoever read world poses and finds the count unchanged
// since knows none of those poses moved. Parentless transforms keep no world values of their
// own, so a write to one counts only when something below it keeps one.
#pragma once

#include <cstdint>

namespace engine {

uint64_t TransformChangeCount();

}  // namespace engine
