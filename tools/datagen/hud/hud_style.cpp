// Shared look of the head-up-display pictures: canvases sized from the quads
// the HUD draws, outlined label text, and the resample-and-write step.
// Depends on the image toolkit.
#include "tools/datagen/hud/hud_style.h"

#include <algorithm>
#include <cmath>

namespace hudstyle {

// Each side is rounded to the nearest whole pixel, and the squeeze touches only the width. A menu
// label of 0.11 × 0.05 at oversample 2 gives 0.11 · 1024 · 0.75 · 2 = 168.96, so 169 wide, and
// 76.8, so 77 high.
Image quadCanvas(float quadWidth, float quadHeight, float oversample, bool menu, Color fill) {
    const float w = quadWidth * screenWidth * (menu ? menuScale : 1.0f) * oversample;
    const float h = quadHeight * screenHeight * oversample;
    return makeImage(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), fill);
}

TextStyle labelText(float size, FontFace face, Align align) {
    TextStyle style;
    style.face = face;
    style.size = size;
    style.color = ink;
    style.outline = withAlpha(inkDark, 0.9f);
    // Below a size of about 14 the 7 % share would drop under one pixel, so the outline is held at
    // 1.
    style.outlineWidth = std::max(1.0f, size * 0.07f);
    style.align = align;
    return style;
}

TextStyle fitted(std::string_view text, TextStyle style, float maxWidth) {
    const float width = textWidth(text, style);
    if (width > maxWidth) {
        // Size and outline shrink by one factor, keeping their proportion: 400 wide into 300
        // scales both by 0.75.
        style.size *= maxWidth / width;
        style.outlineWidth *= maxWidth / width;
    }
    return style;
}

void saveTexture(const std::filesystem::path& root, const std::string& relativePath, const Image& canvas, int width,
                 int height, TgaFormat format, bool tilesHorizontally) {
    // Width and height are scaled independently, so proportions may change here.
    const Image texture =
        canvas.width == width && canvas.height == height ? canvas : resized(canvas, width, height, tilesHorizontally);
    writeTexture(root, relativePath, texture, format);
}

}  // namespace hudstyle
