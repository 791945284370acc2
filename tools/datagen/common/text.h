// Image toolkit, text: text rasterised from the system's DejaVu fonts
// (Debian package fonts-dejavu-core) with stb_truetype. No font file is kept
// in the repository; a missing font stops the generator with a clear message.
// Depends on image.h and draw.h (for Paint).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"

enum class FontFace { Sans, SansBold, Mono, MonoBold, Serif, SerifBold };

enum class Align { Left, Centre, Right };

struct TextStyle {
    FontFace face = FontFace::Sans;
    float size = 16;  // pixel height of the font's ascent-to-descent box
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};  // drawn around the glyphs when outlineWidth > 0
    float outlineWidth = 0;
    Color shadow{0, 0, 0, 0};  // drawn under the glyphs when shadowOffset > 0
    float shadowOffset = 0;    // down and to the right, in pixels
    Align align = Align::Left;
    float slant = 0;     // horizontal shear per pixel of height (0.2: italic-like)
    float tracking = 0;  // extra space between letters, in pixels
};

// The absolute path of a face's font file.
std::string fontPath(FontFace face);

// Advance width of a one-line text, in pixels (tracking included).
float textWidth(std::string_view text, const TextStyle& style);

// Ascent above the baseline of capital letters for the style's size, in pixels.
float capHeight(const TextStyle& style);

// Draws one line of text; `x` is the left end, centre or right end depending
// on the alignment, `baseline` the y of the baseline. The fill may be a
// gradient: `paint` overrides the style's colour when given.
void drawText(Image& image, std::string_view text, float x, float baseline, const TextStyle& style);
void drawText(Image& image, std::string_view text, float x, float baseline, const TextStyle& style, const Paint& paint);

// The tight box of the glyphs' ink (without outline or shadow) as drawn by drawText.
Rect textInkBounds(std::string_view text, float x, float baseline, const TextStyle& style);

// Splits `text` at spaces into lines no wider than `maxWidth`.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const TextStyle& style);
