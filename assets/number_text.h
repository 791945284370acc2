// Number text: reads one number from the front of a piece of text exactly the
// way `stream >> value` does in the classic locale (leading white space skipped,
// the longest numeric prefix taken, the rest ignored), without a stream per
// token. The OBJ reader and the level reader depend on these rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace assets {

// As `std::istream >> float`: no "inf"/"nan", no hexadecimal; an overflowing
// value fails, an underflowing one gives 0 or a subnormal.
std::optional<float> extractFloat(std::string_view text);

// As `std::istream >> short` in decimal: a value outside -32768..32767 fails.
std::optional<int16_t> extractShort(std::string_view text);

}  // namespace assets
