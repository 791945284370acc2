// The score digits null.tga and 1.tga … 9.tga, and the signs plus, minus and
// costs. The HUD draws a "1" on a quad 0.025 wide and every other digit 0.03
// wide (0.05 high), so each digit is drawn on a canvas of its own quad's
// proportions with the glyph at its natural shape; stretched back over its
// quad it shows undistorted. null.tga doubles as the record gauge's needle,
// and minus.tga as the gauge's centre mark, drawn turned a quarter (its bar
// then stands upright). Depends on hud_style.h.
#include <string>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

constexpr float oversample = 4.0f;

TextStyle digitStyle(float canvasHeight) {
    TextStyle style = labelText(canvasHeight, FontFace::SansBold, Align::Centre);
    // Capital (and digit) height at about three quarters of the quad.
    style.size = canvasHeight * 0.74f / (capHeight(style) / canvasHeight);
    style.outlineWidth = canvasHeight * 0.05f;
    return style;
}

Image digit(int d) {
    Image image = quadCanvas(d == 1 ? 0.025f : 0.03f, 0.05f, oversample);
    const TextStyle style = digitStyle(image.height);
    const float baseline = image.height * 0.5f + capHeight(style) * 0.5f;
    drawText(image, std::to_string(d), image.width * 0.5f, baseline, style);
    return image;
}

void outlinedBar(Image& image, Rect bar, Color color) {
    const float rim = image.height * 0.05f;
    fillRoundedRect(image, {bar.x0 - rim, bar.y0 - rim, bar.x1 + rim, bar.y1 + rim}, (bar.y1 - bar.y0) * 0.5f + rim,
                    withAlpha(inkDark, 0.9f));
    fillRoundedRect(image, bar, (bar.y1 - bar.y0) * 0.5f, color);
}

Image plus() {
    Image image = makeImage(128, 128);
    const Rect across{14, 56, 114, 72}, up{56, 14, 72, 114};
    outlinedBar(image, across, ink);
    const float rim = image.height * 0.05f;
    fillRoundedRect(image, {up.x0 - rim, up.y0 - rim, up.x1 + rim, up.y1 + rim}, 8 + rim, withAlpha(inkDark, 0.9f));
    fillRoundedRect(image, up, 8, ink);
    fillRoundedRect(image, across, 8, ink);
    return image;
}

// A plain minus; on the record gauge the HUD turns it upright, making it the
// slim centre mark of the right-speed zone.
Image minus() {
    Image image = makeImage(128, 128);
    outlinedBar(image, {10, 57, 118, 71}, ink);
    return image;
}

Image costs() {
    Image image = makeImage(256, 128);
    const std::vector<Point> tag = {{20, 24}, {196, 24}, {240, 64}, {196, 104}, {20, 104}};
    drawPolyline(image, tag, 10, withAlpha(inkDark, 0.9f), true);
    fillPolygon(image, tag, verticalGradient(rgb(255, 206, 90), rgb(230, 150, 40), 24, 104));
    fillCircle(image, {200, 64}, 9, withAlpha(inkDark, 0.9f));
    TextStyle text = labelText(58, FontFace::SansBold, Align::Centre);
    drawText(image, "−10", 104, 64 + capHeight(text) * 0.5f, text);
    return image;
}

}  // namespace

void writeScoreDigits(const std::filesystem::path& root) {
    saveTexture(root, names::scoreDigits[0], digit(0), 32, 64);
    for (int d = 1; d <= 9; ++d) saveTexture(root, names::scoreDigits[d], digit(d), 32, 64);
    saveTexture(root, names::plusSign, plus(), 64, 64);
    saveTexture(root, names::minusSign, minus(), 64, 64);
    saveTexture(root, names::costsLabel, costs(), 128, 64);
}
