// Number text: the readers must take numbers exactly as a stream extraction
// would. Every case is checked against std::istringstream itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

#include "assets/number_text.h"

namespace {

// The reference for the float reader. On failure the stream may still store a number (the largest
// float for "1e39"), so only the stream's state decides between a value and nullopt.
std::optional<float> streamFloat(const std::string& text) {
    std::istringstream in(text);
    float value = 0.0f;
    if (!(in >> value)) return std::nullopt;
    return value;
}

// Extracting into a short brings in the stream's own range check: "32768" sets the fail bit and
// gives nullopt instead of wrapping to -32768.
std::optional<int16_t> streamShort(const std::string& text) {
    std::istringstream in(text);
    short value = 0;
    if (!(in >> value)) return std::nullopt;
    return value;
}

// Two failures count as equal, a failure and a value do not. The bytes are compared because ==
// would let -0 pass for 0.
bool sameFloat(std::optional<float> a, std::optional<float> b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::memcmp(&*a, &*b, sizeof(float)) == 0;  // also tells -0 from 0
}

// An expected value of nullopt means the extraction must fail, which is different from reading 0.
struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

// clang-format off
const FloatCase floatCases[] = {
    {"1.5", 1.5f},         {"1.5abc", 1.5f},   {"  \t7", 7.0f},     {"+3", 3.0f},
    {"-2.25", -2.25f},     {".5", 0.5f},       {"5.", 5.0f},        {"1.e2", 100.0f},
    {"1E2", 100.0f},       {"1e+2x", 100.0f},  {"1e-2", 0.01f},     {"00012", 12.0f},
    {"1..2", 1.0f},        {"1.2.3", 1.2f},    {"0x10", 0.0f},      {"-0", -0.0f},
    {"+.5", 0.5f},         {"1e-50", 0.0f},    {"1e-39", 1e-39f},   {"3.4028235e38", 3.4028235e38f},
    {"", std::nullopt},    {" ", std::nullopt},{"abc", std::nullopt},{"+", std::nullopt},
    {"-", std::nullopt},   {".", std::nullopt},{".e5", std::nullopt},{"1e", std::nullopt},
    {"1e+", std::nullopt}, {"1ex", std::nullopt},{"inf", std::nullopt},{"nan", std::nullopt},
    {"+-1", std::nullopt}, {"1e39", std::nullopt},{"-1e39", std::nullopt},{"3.4028236e38", std::nullopt},
};
// clang-format on

TEST(NumberText, FloatsReadLikeStreamExtraction) {
    for (const FloatCase& c : floatCases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        EXPECT_TRUE(sameFloat(assets::extractFloat(c.text), c.expected));
        // The first check holds the reader to the table, this one to the library. If table and
        // stream disagree about a text, one of the two fails.
        EXPECT_TRUE(sameFloat(assets::extractFloat(c.text), streamFloat(c.text)));
    }
}

TEST(NumberText, FloatsAgreeWithTheStreamOnGeneratedText) {
    // Number-like strings assembled from the characters that matter to the scan.
    const std::string alphabet = "0123456789.eE+- \tx";
    // The seed is fixed and the draws are reduced with % instead of a library distribution, so
    // every run and every standard library sees the same texts.
    std::mt19937 random(20240611u);
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        // Lengths run from 0 to 11, so the empty text is among them.
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // ASSERT stops at the first text that differs, which otherwise could be followed by
        // thousands more.
        ASSERT_TRUE(sameFloat(assets::extractFloat(text), streamFloat(text))) << "text: '" << text << "'";
    }
}

struct ShortCase {
    const char* text;
    std::optional<int16_t> expected;
};

// clang-format off
const ShortCase shortCases[] = {
    {"1", 1},           {"32767", 32767},        {"-32768", -32768},     {"+5", 5},
    {"5x", 5},          {" 12", 12},             {"-0", 0},              {"0007", 7},
    {"32768", std::nullopt}, {"-32769", std::nullopt}, {"99999999999999999999", std::nullopt},
    {"", std::nullopt}, {"x", std::nullopt},     {"-", std::nullopt},    {"+-1", std::nullopt},
};
// clang-format on

TEST(NumberText, ShortsReadLikeStreamExtraction) {
    for (const ShortCase& c : shortCases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        EXPECT_EQ(assets::extractShort(c.text), c.expected);
        EXPECT_EQ(assets::extractShort(c.text), streamShort(c.text));
    }
}

TEST(NumberText, ShortsAgreeWithTheStreamOnGeneratedText) {
    const std::string alphabet = "0123456789+- x/";
    std::mt19937 random(77u);
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        // Up to 8 characters are enough to pass 32767 in both directions, so overflow is met as
        // well as signs and blanks in odd places.
        const int length = static_cast<int>(random() % 9);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        ASSERT_EQ(assets::extractShort(text), streamShort(text)) << "text: '" << text << "'";
    }
}

}  // namespace
