// Image toolkit: the RGBA8 picture record, compositing and resampling.
// Depends on stb_image_resize (implementation in libstb).
#include "tools/datagen/common/image.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_resize.h>

namespace {

// Stores pictures as rows of four bytes per pixel and does the colour arithmetic in floats from 0
// to 1. Writes go through toByte, which clamps and rounds, so colours outside the range saturate
// instead of wrapping round. Layering a picture reduces to blendPixel per pixel, which also does
// the clipping; resampling is left to stb_image_resize.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color rgb(int r, int g, int b, float alpha) { return {r / 255.0f, g / 255.0f, b / 255.0f, alpha}; }

Color withAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// Alpha is interpolated too, and t is not clamped: a t outside 0…1 extrapolates, and the result is
// only limited when it is stored.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color scaled(Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

Image makeImage(int width, int height, Color fill) {
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the product is computed in size_t and cannot overflow int.
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    const uint8_t px[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) std::copy(px, px + 4, image.pixels.begin() + i);
    return image;
}

// Needs an image of at least one pixel, since there is no coordinate to clamp to in an empty one.
Color pixelAt(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void setPixel(Image& image, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

void blendPixel(Image& image, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps outA above zero for the divisions below.
    if (sa <= 0.0f) return;
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    const float da = p[3] / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    const float keep = da * (1.0f - sa);
    // Dividing by outA returns to straight alpha. Over a fully transparent pixel keep is 0, so the
    // result is c's own colour, undarkened; half-covered white over opaque black gives 0.5, stored
    // as 128.
    p[0] = toByte((c.r * sa + p[0] / 255.0f * keep) / outA);
    p[1] = toByte((c.g * sa + p[1] / 255.0f * keep) / outA);
    p[2] = toByte((c.b * sa + p[2] / 255.0f * keep) / outA);
    p[3] = toByte(outA);
}

void drawImage(Image& base, const Image& top, int x, int y) {
    // The top picture may hang over any edge of the base, because blendPixel ignores positions
    // outside it.
    for (int ty = 0; ty < top.height; ++ty)
        for (int tx = 0; tx < top.width; ++tx) blendPixel(base, x + tx, y + ty, pixelAt(top, tx, ty), 1.0f);
}

void fadeImage(Image& image, float factor) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = toByte(image.pixels[i] / 255.0f * factor);
}

Image resized(const Image& image, int width, int height, bool wrapX) {
    Image out = makeImage(width, height);
    // Flags 0: the resizer weights colours by alpha itself, so transparent
    // pixels do not bleed their (meaningless) colour into the edges.
    stbir_resize(image.pixels.data(), image.width, image.height, image.width * 4, out.pixels.data(), width, height,
                 width * 4, STBIR_TYPE_UINT8, 4, 3, 0, wrapX ? STBIR_EDGE_WRAP : STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                 STBIR_FILTER_DEFAULT, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return out;
}

// A power of two has a single set bit: 8 & 7 is 0, but 12 & 11 is 8. Zero would pass the bit test,
// hence n > 0.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
