// Number text: stream-extraction semantics for floats and shorts over string
// views. The scan mirrors what the standard library's num_get accepts; the value
// itself comes from std::from_chars (strtof only for out-of-range cases).
#include "assets/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace assets {
namespace {

bool isStreamSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipSpace(const char* p, const char* end) {
    while (p < end && isStreamSpace(*p)) ++p;
    return p;
}

}  // namespace

std::optional<float> extractFloat(std::string_view text) {
    const char* p = skipSpace(text.data(), text.data() + text.size());
    const char* end = text.data() + text.size();
    const char* start = p;

    // What a stream gathers before converting: sign, digits with one decimal
    // point, and an exponent only after at least one mantissa digit. Whatever
    // it gathered must then convert completely ("1e" gathers "1e" and fails).
    bool plus = false;
    if (p < end && (*p == '+' || *p == '-')) {
        plus = *p == '+';
        ++p;
    }
    bool mantissa = false, decimal = false, exponent = false;
    while (p < end) {
        const char c = *p;
        if (isDigit(c)) {
            mantissa = true;
            ++p;
        } else if (c == '.' && !decimal && !exponent) {
            decimal = true;
            ++p;
        } else if ((c == 'e' || c == 'E') && !exponent && mantissa) {
            exponent = true;
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
        } else {
            break;
        }
    }
    if (!mantissa) return std::nullopt;

    const char* first = plus ? start + 1 : start;  // from_chars takes no '+'
    float value = 0.0f;
    const std::from_chars_result result = std::from_chars(first, p, value, std::chars_format::general);
    if (result.ptr != p) return std::nullopt;
    if (result.ec == std::errc()) return value;
    if (result.ec != std::errc::result_out_of_range) return std::nullopt;

    // Out of range: an overflow fails like the stream does; an underflow gives
    // what the C library gives (0 or a subnormal), as the stream does.
    const std::string gathered(start, p);
    const float fallback = std::strtof(gathered.c_str(), nullptr);
    if (std::isinf(fallback)) return std::nullopt;
    return fallback;
}

std::optional<int16_t> extractShort(std::string_view text) {
    const char* end = text.data() + text.size();
    const char* p = skipSpace(text.data(), end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p >= end || !isDigit(*p)) return std::nullopt;
    long value = 0;
    for (; p < end && isDigit(*p); ++p) {
        // Saturate well past the range so long digit runs cannot overflow.
        if (value < 1000000) value = value * 10 + (*p - '0');
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace assets
