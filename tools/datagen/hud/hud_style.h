// The look shared by the head-up-display pictures: the screen they are designed
// for, the palette, the text styles, and the step from a drawing canvas to a
// power-of-two texture. Depends on the image toolkit (tools/datagen/common) and
// the pictures' file names (contract/screen_files.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "contract/screen_files.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/common/tga.h"

namespace hudstyle {

// The pictures are designed for the windowed build's 1024 × 768 window, where
// the mission menu is squeezed horizontally by height / width.
inline constexpr float screenWidth = 1024.0f;
inline constexpr float screenHeight = 768.0f;
inline constexpr float menuScale = screenHeight / screenWidth;

// The HUD multiplies every picture by the colour (1, 1, 0.5), so blues fade
// and whites turn light yellow; the palette avoids meaning carried by blue.
inline const Color panel = rgb(18, 22, 34, 0.78f);
inline const Color panelEdge = rgb(250, 250, 235, 0.55f);
inline const Color ink = rgb(255, 255, 255);
inline const Color inkDark = rgb(12, 12, 18);
inline const Color accent = rgb(255, 178, 48);
inline const Color success = rgb(70, 205, 85);
inline const Color danger = rgb(235, 60, 45);
inline const Color paper = rgb(250, 246, 228);
inline const Color pencil = rgb(40, 44, 90);

// A canvas for a quad of the given size in window fractions, `oversample`
// canvas pixels per screen pixel; `menu` applies the menu's squeeze.
Image quadCanvas(float quadWidth, float quadHeight, float oversample, bool menu = false, Color fill = {0, 0, 0, 0});

// Light text with a dark outline: readable over any part of the 3-D scene.
TextStyle labelText(float size, FontFace face = FontFace::SansBold, Align align = Align::Left);

// The style shrunk, if needed, so that `text` fits in `maxWidth` pixels.
TextStyle fitted(std::string_view text, TextStyle style, float maxWidth);

// Resamples a finished canvas to the texture size and writes it.
void saveTexture(const std::filesystem::path& root, const std::string& relativePath, const Image& canvas, int width,
                 int height, TgaFormat format = TgaFormat::Rgba32, bool tilesHorizontally = false);

}  // namespace hudstyle
