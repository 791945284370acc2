// The loading picture "models/obj_textures/menu/loading.tga": the game's name
// over the toy car in the room. The game shows it full-window (narrowed to
// 4:3) without blending while everything else loads, so it is opaque and
// drawn for a 1024 × 768 screen. Depends on hud_style.h and artwork.h.
#include <string>

#include "tools/datagen/hud/artwork.h"
#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

void writeLoadingScreen(const std::filesystem::path& root) {
    using namespace hudstyle;
    Image image = quadCanvas(1.0f, 1.0f, 1.0f, false, rgb(0, 0, 0));
    const float w = image.width, h = image.height;
    const float floorY = h * 0.66f;
    drawRoomBackdrop(image, floorY);
    drawTitleLogo(image, {w * 0.5f, h * 0.24f}, h * 0.15f);

    TextStyle tagline = labelText(h * 0.04f, FontFace::SansBold, Align::Centre);
    tagline.color = rgb(255, 255, 255);
    tagline.outline = rgb(120, 70, 30);
    drawText(image, "a toy car in a child's room", w * 0.5f, h * 0.4f, tagline);

    const Point ground{w * 0.5f, h * 0.86f};
    drawCarShadow(image, ground, w * 0.42f);
    drawToyCar(image, ground, w * 0.42f, 12, rgb(220, 45, 40));

    TextStyle loading = labelText(h * 0.045f, FontFace::SansBold, Align::Centre);
    loading.tracking = 2;
    drawText(image, "loading...", w * 0.5f, h * 0.96f, loading);
    saveTexture(root, names::loadingPicture, image, 1024, 1024, TgaFormat::Rgb24);
}
