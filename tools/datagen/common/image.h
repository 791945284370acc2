// Image toolkit of the data generator, base: the RGBA8 picture record,
// colours, compositing and resampling. Drawing (draw.h), text (text.h) and
// file output (tga.h) build on it. Depends on stb_image_resize for resampling.
#pragma once

#include <cstdint>
#include <vector>

// A colour with straight (not premultiplied) alpha, every channel 0…1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color rgb(int r, int g, int b, float alpha = 1.0f);  // from 0…255 values
Color withAlpha(Color c, float alpha);
Color mix(Color a, Color b, float t);  // t = 0 gives a, 1 gives b
Color scaled(Color c, float factor);   // brighter (> 1) or darker (< 1), alpha kept

// Row 0 is the top row; pixels are R, G, B, A bytes, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

Image makeImage(int width, int height, Color fill = {0, 0, 0, 0});
Color pixelAt(const Image& image, int x, int y);  // coordinates are clamped into the image
void setPixel(Image& image, int x, int y, Color c);

// Lays `c` over the pixel with the given coverage (0…1): the "over" operator.
void blendPixel(Image& image, int x, int y, Color c, float coverage);

// Lays `top` over `base` with its top-left corner at (x, y), unscaled.
void drawImage(Image& base, const Image& top, int x, int y);

// Multiplies every pixel's alpha by `factor` (fades a layer).
void fadeImage(Image& image, float factor);

// Resamples to a new size with a smooth filter and alpha-correct weighting.
// `wrapX` treats the picture as tiling horizontally (for strips drawn with
// texture repeat), so the seam gets no edge artefacts.
Image resized(const Image& image, int width, int height, bool wrapX = false);

bool isPowerOfTwo(int n);
