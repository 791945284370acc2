// Pictures the HUD loads without showing them: demo.tga and the two reward
// badges. They are kept real so that a later screen can use them. Depends on
// hud_style.h.
#include <cmath>
#include <string>
#include <vector>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

// The canvas is 512 × 128, twice the 256 × 64 that writeBadges passes for this picture, so
// coordinates and stroke widths here are in doubled pixels.
Image demoStamp() {
    Image image = makeImage(512, 128);
    const Rect frame{12, 12, 500, 116};
    strokeRoundedRect(image, frame, 22, 18, withAlpha(inkDark, 0.8f));
    // Same frame at half the stroke width: it must follow the dark one, which then stays visible
    // as an edge along the red.
    strokeRoundedRect(image, frame, 22, 9, danger);
    TextStyle text = labelText(92, FontFace::SansBold, Align::Centre);
    text.color = danger;
    text.tracking = 18;
    // Adding half the capital height to 64, the middle of the canvas, centres the letters
    // vertically.
    drawText(image, "DEMO", 256, 64 + capHeight(text) * 0.5f, text);
    return image;
}

// Ten corners, 36° apart, alternate between the two radii. Starting at -90° puts the first tip
// straight up, as y grows downwards: for c = (128, 112) and outer = 56 it lies at (128, 56).
std::vector<Point> star(Point c, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = (-90.0f + i * 36.0f) * 3.14159265f / 180.0f;
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

// A white rosette with a star; the locked one is greyed and carries a padlock.
Image reward(bool unlocked) {
    Image image = makeImage(256, 256);
    const Point c{128, 112};
    const Color body = unlocked ? rgb(255, 255, 255) : rgb(120, 120, 124);
    const Color shade = unlocked ? rgb(215, 215, 222) : rgb(90, 90, 94);
    for (int side : {-1, 1}) {
        // side mirrors the ribbon. The last corner crosses the middle by 6 pixels, so the two
        // tails overlap there; the disc drawn later hides their upper ends.
        const std::vector<Point> ribbon = {{c.x + side * 20.0f, c.y + 40},
                                           {c.x + side * 62.0f, c.y + 130},
                                           {c.x + side * 38.0f, c.y + 124},
                                           {c.x + side * 26.0f, c.y + 146},
                                           {c.x - side * 6.0f, c.y + 50}};
        drawPolyline(image, ribbon, 9, withAlpha(inkDark, 0.85f), true);
        fillPolygon(image, ribbon, unlocked ? rgb(235, 70, 60) : rgb(100, 70, 70));
    }
    fillCircle(image, c, 92, withAlpha(inkDark, 0.85f));
    // Radius 86 over 92 leaves a 6 pixel dark rim; the gradient runs exactly from the disc's top
    // to its bottom.
    fillCircle(image, c, 86, verticalGradient(body, shade, c.y - 86, c.y + 86));
    strokeCircle(image, c, 70, 5, withAlpha(inkDark, 0.35f));
    const std::vector<Point> s = star(c, 56, 23);
    drawPolyline(image, s, 8, withAlpha(inkDark, 0.85f), true);
    fillPolygon(image, s, unlocked ? rgb(255, 205, 60) : rgb(150, 150, 150));
    if (!unlocked) {
        const Point lock{180, 176};
        // The shackle comes before the body, whose top edge at y = 154 covers the arc's ends at y
        // = 158.
        strokeArc(image, {lock.x, lock.y - 18}, 22, 17, 180, 360, withAlpha(inkDark, 0.9f));
        strokeArc(image, {lock.x, lock.y - 18}, 22, 8, 180, 360, rgb(200, 200, 205));
        fillRoundedRect(image, {lock.x - 38, lock.y - 22, lock.x + 38, lock.y + 40}, 10, withAlpha(inkDark, 0.9f));
        fillRoundedRect(image, {lock.x - 32, lock.y - 16, lock.x + 32, lock.y + 34}, 7, rgb(230, 180, 60));
        fillCircle(image, {lock.x, lock.y + 6}, 8, inkDark);
        drawLine(image, {lock.x, lock.y + 6}, {lock.x, lock.y + 22}, 6, inkDark);
    }
    return image;
}

}  // namespace

// Both rewards come from the same drawing code, so their shapes match and only colours and the
// padlock differ.
void writeBadges(const std::filesystem::path& root) {
    saveTexture(root, names::demoStamp, demoStamp(), 256, 64);
    saveTexture(root, names::rewardUnlocked, reward(true), 128, 128);
    saveTexture(root, names::rewardLocked, reward(false), 128, 128);
}
