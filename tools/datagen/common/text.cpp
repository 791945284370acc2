// Image toolkit: text from the DejaVu fonts via stb_truetype, with outline,
// drop shadow, slant and gradient fills. Depends on image.h, draw.h and
// libstb (stb_truetype).
#include "tools/datagen/common/text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <stb/stb_truetype.h>

namespace {

// Turns a line of UTF-8 text into a float coverage mask and then paints that mask into the
// picture. textMask places the glyphs with the same pen arithmetic textWidth uses for measuring,
// so alignment and wrapping agree with what is drawn. drawText builds one mask, grows it if there
// is an outline, and composes shadow, outline and fill in that order, each covering the one
// before. Fonts are loaded on first use and shared by the measuring and drawing functions.
constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";

struct LoadedFont {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Each face is read once and kept until the program ends. The font info points into the data
// bytes, so data must not be changed or moved after stbtt_InitFont. A std::map keeps its elements
// in place, so references returned earlier stay valid when another face is loaded.
const LoadedFont& loadedFont(FontFace face) {
    static std::map<FontFace, LoadedFont> fonts;
    auto found = fonts.find(face);
    if (found != fonts.end()) return found->second;
    const std::string path = fontPath(face);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("font not found: " + path + " (install the Debian package fonts-dejavu-core)");
    LoadedFont& font = fonts[face];
    font.data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!stbtt_InitFont(&font.info, font.data.data(), stbtt_GetFontOffsetForIndex(font.data.data(), 0)))
        throw std::runtime_error("unreadable font: " + path);
    return font;
}

// Decodes UTF-8 by the lead byte, which tells how many bytes follow, each adding six bits: C3 A9
// gives 3 << 6 | 0x29 = 233, é. The input is not validated; a sequence cut off by the end of the
// text yields the bits read so far.
std::vector<int> codepoints(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int cp = c, extra = 0;
        if (c >= 0xf0)
            cp = c & 0x07, extra = 3;
        else if (c >= 0xe0)
            cp = c & 0x0f, extra = 2;
        else if (c >= 0xc0)
            cp = c & 0x1f, extra = 1;
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
        out.push_back(cp);
    }
    return out;
}

// A coverage mask placed in image coordinates.
struct Mask {
    int x = 0, y = 0, width = 0, height = 0;
    // Row by row, 0 for no coverage to 1 for full.
    std::vector<float> values;
    // Outside the mask counts as uncovered, so shearing and dilating can sample beyond the edges
    // without checks of their own.
    float at(int mx, int my) const {
        if (mx < 0 || my < 0 || mx >= width || my >= height) return 0.0f;
        return values[static_cast<size_t>(my) * width + mx];
    }
};

// Rasterises the glyphs (already sheared) into a mask with room for `margin`
// pixels of outline or shadow around them.
Mask textMask(std::string_view text, float left, float baseline, const TextStyle& style, int margin) {
    const LoadedFont& font = loadedFont(style.face);
    const float scale = stbtt_ScaleForPixelHeight(&font.info, style.size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    // stb_truetype reports descent as a negative number below the baseline, hence the sign.
    // Together the two parts make up style.size.
    const float above = ascent * scale, below = -descent * scale;
    // The furthest a row can move sideways. It is reserved on both sides, so either sign of slant
    // fits: size 20 with slant 0.2 keeps 4 pixels left and right.
    const float shear = std::abs(style.slant) * (above + below);
    const float width = textWidth(text, style);

    Mask plain;
    plain.x = static_cast<int>(std::floor(left - shear)) - margin - 2;
    plain.y = static_cast<int>(std::floor(baseline - above)) - margin - 2;
    plain.width = static_cast<int>(std::ceil(width + 2 * shear)) + 2 * margin + 6;
    plain.height = static_cast<int>(std::ceil(above + below)) + 2 * margin + 6;
    plain.values.assign(static_cast<size_t>(plain.width) * plain.height, 0.0f);

    const std::vector<int> cps = codepoints(text);
    float pen = left;
    const float baseFloor = std::floor(baseline);
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, cps[i], &advance, &bearing);
        const float penFloor = std::floor(pen);
        // The whole part of the pen places the bitmap and the fraction goes to the rasteriser, so
        // letters keep their subpixel spacing: pen 10.25 gives column 10 and shift 0.25. Using
        // floor keeps the fraction in 0…1 for negative positions too.
        const float shiftX = pen - penFloor, shiftY = baseline - baseFloor;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&font.info, cps[i], scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box; it draws nothing but still advances the pen below.
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<size_t>(gw) * gh, 0);
            stbtt_MakeCodepointBitmapSubpixel(&font.info, glyph.data(), gw, gh, gw, scale, scale, shiftX, shiftY,
                                              cps[i]);
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const int mx = static_cast<int>(penFloor) + x0 + gx - plain.x;
                    const int my = static_cast<int>(baseFloor) + y0 + gy - plain.y;
                    if (mx < 0 || my < 0 || mx >= plain.width || my >= plain.height) continue;
                    float& v = plain.values[static_cast<size_t>(my) * plain.width + mx];
                    // The boxes of neighbouring letters can overlap, so coverage is added and
                    // capped rather than overwritten.
                    v = std::min(1.0f, v + glyph[static_cast<size_t>(gy) * gw + gx] / 255.0f);
                }
        }
        // Keep this advance in step with textWidth. Tracking is also added after the last letter
        // here, which has no effect because nothing follows it.
        pen += advance * scale + style.tracking;
        if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(&font.info, cps[i], cps[i + 1]) * scale;
    }
    if (style.slant == 0.0f) return plain;

    // Shear about the baseline: rows above it move right for a positive slant.
    Mask sheared = plain;
    for (int my = 0; my < plain.height; ++my) {
        // Measured at the centre of the row. With slant 0.2 and the baseline at 100, row 90 moves
        // right by 0.2 * 9.5 = 1.9 pixels.
        const float shift = style.slant * (baseline - (plain.y + my + 0.5f));
        for (int mx = 0; mx < plain.width; ++mx) {
            // Works backwards from the target pixel so that no gaps appear: for a shift of 1.9,
            // column 10 reads from 8.1, which is 0.9 of column 8 plus 0.1 of column 9.
            const float src = mx - shift;
            const int s0 = static_cast<int>(std::floor(src));
            const float t = src - s0;
            sheared.values[static_cast<size_t>(my) * plain.width + mx] =
                plain.at(s0, my) * (1 - t) + plain.at(s0 + 1, my) * t;
        }
    }
    return sheared;
}

// Grows a mask by a disc of the given radius (soft-edged), for outlines.
Mask dilated(const Mask& mask, float radius) {
    // The result goes to a copy, since growing in place would feed already grown values back in.
    // The size stays the same, so the caller must have left a margin for the radius.
    Mask out = mask;
    const int r = static_cast<int>(std::ceil(radius + 1));
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weights;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Full weight up to half a pixel inside the radius, fading to none half a pixel
            // outside: for radius 2, distance 1.5 weighs 1, 2 weighs 0.5 and 2.5 weighs 0.
            const float w =
                std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
            if (w > 0) offsets.push_back({dx, dy}), weights.push_back(w);
        }
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            float best = 0;
            // Takes the strongest neighbour, not the sum, and stops early once full coverage is
            // reached.
            for (size_t k = 0; k < offsets.size() && best < 1.0f; ++k)
                best = std::max(best, mask.at(mx + offsets[k].first, my + offsets[k].second) * weights[k]);
            out.values[static_cast<size_t>(my) * mask.width + mx] = best;
        }
    return out;
}

void compose(Image& image, const Mask& mask, int dx, int dy, const Paint& paint) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            const float v = mask.values[static_cast<size_t>(my) * mask.width + mx];
            if (v <= 0) continue;
            const int x = mask.x + mx + dx, y = mask.y + my + dy;
            // The paint is evaluated at the centre of the target pixel in image coordinates, so a
            // gradient is positioned in the picture and not relative to the text.
            blendPixel(image, x, y, paintAt(paint, x + 0.5f, y + 0.5f), v);
        }
}

// For a text 40 wide at x = 100, centring starts it at 80 and right alignment at 60.
float leftEdge(std::string_view text, float x, const TextStyle& style) {
    if (style.align == Align::Left) return x;
    const float w = textWidth(text, style);
    return style.align == Align::Centre ? x - w * 0.5f : x - w;
}

}  // namespace

std::string fontPath(FontFace face) {
    switch (face) {
    case FontFace::Sans: return std::string(fontFolder) + "DejaVuSans.ttf";
    case FontFace::SansBold: return std::string(fontFolder) + "DejaVuSans-Bold.ttf";
    case FontFace::Mono: return std::string(fontFolder) + "DejaVuSansMono.ttf";
    case FontFace::MonoBold: return std::string(fontFolder) + "DejaVuSansMono-Bold.ttf";
    case FontFace::Serif: return std::string(fontFolder) + "DejaVuSerif.ttf";
    case FontFace::SerifBold: return std::string(fontFolder) + "DejaVuSerif-Bold.ttf";
    }
    // Reached only for a value outside the enumeration.
    return std::string(fontFolder) + "DejaVuSans.ttf";
}

float textWidth(std::string_view text, const TextStyle& style) {
    const LoadedFont& font = loadedFont(style.face);
    const float scale = stbtt_ScaleForPixelHeight(&font.info, style.size);
    const std::vector<int> cps = codepoints(text);
    float width = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, cps[i], &advance, &bearing);
        // Tracking goes between letters only: three letters with tracking 2 gain 4 pixels, not 6.
        width += advance * scale + (i + 1 < cps.size() ? style.tracking : 0.0f);
        if (i + 1 < cps.size()) width += stbtt_GetCodepointKernAdvance(&font.info, cps[i], cps[i + 1]) * scale;
    }
    return width;
}

float capHeight(const TextStyle& style) {
    const LoadedFont& font = loadedFont(style.face);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&font.info, 'H', &x0, &y0, &x1, &y1);
    // The box is in font units with y upwards from the baseline, so the top of the H is its
    // height.
    return y1 * stbtt_ScaleForPixelHeight(&font.info, style.size);
}

void drawText(Image& image, std::string_view text, float x, float baseline, const TextStyle& style) {
    drawText(image, text, x, baseline, style, Paint(style.color));
}

void drawText(Image& image, std::string_view text, float x, float baseline, const TextStyle& style,
              const Paint& paint) {
    if (text.empty()) return;
    // Negative widths count as zero so that they cannot shrink the mask. An outline of 2.5 and a
    // shadow of 3 give a margin of 7.
    const int margin =
        static_cast<int>(std::ceil(std::max(style.outlineWidth, 0.0f) + std::max(style.shadowOffset, 0.0f))) + 1;
    const Mask glyphs = textMask(text, leftEdge(text, x, style), baseline, style, margin);
    const bool outlined = style.outlineWidth > 0 && style.outline.a > 0;
    Mask grown;
    if (outlined) grown = dilated(glyphs, style.outlineWidth);
    if (style.shadowOffset > 0 && style.shadow.a > 0) {
        const int d = static_cast<int>(std::lround(style.shadowOffset));
        // With an outline the shadow is cast by the grown shape, otherwise the outline would cover
        // part of it.
        compose(image, outlined ? grown : glyphs, d, d, Paint(style.shadow));
    }
    if (outlined) compose(image, grown, 0, 0, Paint(style.outline));
    compose(image, glyphs, 0, 0, paint);
}

Rect textInkBounds(std::string_view text, float x, float baseline, const TextStyle& style) {
    const Mask glyphs = textMask(text, leftEdge(text, x, style), baseline, style, 0);
    // Starts as an inverted box that the first inked pixel turns into a real one; x1 stays -1 when
    // there is no ink, as for blanks.
    int x0 = glyphs.width, y0 = glyphs.height, x1 = -1, y1 = -1;
    for (int my = 0; my < glyphs.height; ++my)
        for (int mx = 0; mx < glyphs.width; ++mx)
            if (glyphs.at(mx, my) > 0.02f) {
                x0 = std::min(x0, mx), y0 = std::min(y0, my);
                x1 = std::max(x1, mx), y1 = std::max(y1, my);
            }
    if (x1 < 0) return {x, baseline, x, baseline};
    // The + 1 makes the right and bottom edges exclusive, so the differences are the ink's width
    // and height.
    return {static_cast<float>(glyphs.x + x0), static_cast<float>(glyphs.y + y0), static_cast<float>(glyphs.x + x1 + 1),
            static_cast<float>(glyphs.y + y1 + 1)};
}

// Fills lines greedily. A single word wider than maxWidth is not broken but gets a line to itself,
// and an empty text gives no lines.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const TextStyle& style) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // After the last word start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string word(text.substr(start, end - start));
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(candidate, style) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
