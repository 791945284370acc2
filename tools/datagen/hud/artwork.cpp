// The toy beetle, the title lettering and the room backdrop, drawn with the
// image toolkit. The car is described once in its own units (length 100, y up
// from the floor, front to the right) and mapped to the requested place.
// Depends on the image toolkit.
#include "tools/datagen/hud/artwork.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/datagen/common/text.h"

namespace {

// Paints the car, the title and the room from back to front with the toolkit's shapes, so the
// order of the calls decides what covers what. The car's parts are given in car units and pass
// through CarFrame, which places and scales them for any requested length. The title is prepared
// once per height as letter sprites, which drawTitleLogo then only positions and fades. The
// backdrop takes its measures from the picture size and the floor line.
constexpr float pi = 3.14159265f;

struct CarFrame {
    Point ground;
    float unit;  // pixels per car unit
    // Unit 50 is the middle of the car and sits at ground.x; y is flipped because image rows grow
    // downwards. For a length of 200 the unit is 2, so (24, 9) lands 52 pixels left of the ground
    // point and 18 above it.
    Point at(float x, float y) const { return {ground.x + (x - 50) * unit, ground.y - y * unit}; }
    std::vector<Point> map(const std::vector<Point>& points) const {
        std::vector<Point> out;
        for (const Point& p : points) out.push_back(at(p.x, p.y));
        return out;
    }
};

const Color outline = rgb(25, 20, 24);

// The body's side silhouette; smoothed into a curve when drawn.
const std::vector<Point> bodyShape = {{8, 10},  {4, 16},  {4.5f, 24}, {10, 33},   {20, 41},  {33, 46.5f},
                                      {47, 48}, {58, 46}, {66, 40},   {72, 31},   {82, 29},  {91, 26},
                                      {96, 20}, {97, 14}, {94, 10},   {70, 9.5f}, {30, 9.5f}};

// Half an ellipse from left to right, standing 8 units above the floor. With cx 24, rx 15.5 and ry
// 14.5 it runs from x 8.5 to 39.5 and peaks at y 22.5.
std::vector<Point> fender(float cx, float rx, float ry) {
    std::vector<Point> points;
    for (int i = 0; i <= 24; ++i) {
        const float a = pi * i / 24.0f;
        points.push_back({cx - rx * std::cos(a), 8 + ry * std::sin(a)});
    }
    return points;
}

void drawWheel(Image& image, const CarFrame& car, float cx, float turn) {
    const Point c = car.at(cx, 9);
    // The radius equals the height of the centre, so the tyre just touches the floor.
    const float r = 9 * car.unit;
    fillCircle(image, c, r, rgb(28, 28, 32));
    strokeCircle(image, c, r * 0.82f, r * 0.06f, rgb(60, 60, 66));
    fillCircle(image, c, r * 0.62f, verticalGradient(rgb(235, 235, 240), rgb(150, 150, 160), c.y - r, c.y + r));
    fillCircle(image, c, r * 0.42f, rgb(205, 205, 212));
    for (int i = 0; i < 5; ++i) {
        // turn is in degrees. As y points down, growing values turn the bolts clockwise, which
        // suits a car rolling right; with five bolts the pattern repeats every 72 degrees.
        const float a = (turn + i * 72.0f) * pi / 180.0f;
        fillCircle(image, {c.x + std::cos(a) * r * 0.27f, c.y + std::sin(a) * r * 0.27f}, r * 0.07f,
                   rgb(110, 110, 120));
    }
    // A highlight that does not turn, so the rolling shows in the bolts only.
    strokeArc(image, c, r * 0.52f, r * 0.08f, 200, 260, rgb(255, 255, 255, 0.8f));
}

}  // namespace

void drawToyCarWheels(Image& image, Point ground, float length, float wheelTurn) {
    const CarFrame car{ground, length / 100.0f};
    // The same axle positions as in drawToyCar, so the wheels fall exactly on those of a car drawn
    // at the same ground point and length.
    for (float cx : {24.0f, 76.0f}) drawWheel(image, car, cx, wheelTurn);
}

void drawCarShadow(Image& image, Point ground, float length) {
    // Six faint ellipses, each 6 % of the base size larger than the last, up to 1.3 times. They
    // pile up in the middle and thin out at the rim, which gives a soft edge without a blur.
    for (int i = 0; i < 6; ++i) {
        const float grow = 1.0f + i * 0.06f;
        fillEllipse(image, {ground.x, ground.y + length * 0.01f}, length * 0.5f * grow, length * 0.045f * grow,
                    rgb(0, 0, 0, 0.09f));
    }
}

void drawToyCar(Image& image, Point ground, float length, float wheelTurn, Color body) {
    const CarFrame car{ground, length / 100.0f};
    // Never thinner than one pixel, so small cars keep their outline: a length of 50 would
    // otherwise give 0.55.
    const float line = std::max(1.0f, 1.1f * car.unit);
    const Color dark = scaled(body, 0.72f);
    const Color light = mix(body, rgb(255, 255, 255), 0.35f);

    // Running board and bumpers first: the body and wheels overlap them.
    fillRoundedRect(image, {car.at(20, 11).x, car.at(20, 11).y, car.at(80, 7).x, car.at(80, 7).y}, car.unit, outline);
    for (float x : {-1.0f, 93.0f}) {
        // The higher car y comes first because it becomes the smaller image y, the top of the
        // rectangle.
        const Rect bumper{car.at(x, 14).x, car.at(x, 14).y, car.at(x + 8, 10).x, car.at(x + 8, 10).y};
        fillRoundedRect(image, bumper, 2 * car.unit, outline);
        fillRoundedRect(
            image, {bumper.x0 + line * 0.6f, bumper.y0 + line * 0.6f, bumper.x1 - line * 0.6f, bumper.y1 - line * 0.6f},
            1.5f * car.unit, verticalGradient(rgb(245, 245, 250), rgb(140, 140, 150), bumper.y0, bumper.y1));
    }

    const std::vector<Point> shape = car.map(smoothOutline(bodyShape, 10));
    // The line is twice as wide as wanted because the fill drawn next covers its inner half.
    // Drawing the fill first would let the outline eat into the body.
    drawPolyline(image, shape, line * 2, outline, true);
    fillPolygon(image, shape, verticalGradient(light, dark, car.at(0, 48).y, car.at(0, 9).y));

    // Roof shine.
    std::vector<Point> shine;
    // An arc from about (55, 42) down to (73, 25) in car units, along the front slope of the roof.
    // It comes before the windows, which cover it where they overlap.
    for (int i = 0; i <= 16; ++i) {
        const float a = pi * (0.62f + 0.28f * i / 16.0f);
        shine.push_back(car.at(44 + std::cos(a) * -30, 17 + std::sin(a) * 27));
    }
    drawPolyline(image, shine, 2.2f * car.unit, rgb(255, 255, 255, 0.45f));

    // Side windows with the pillar between them.
    const std::vector<Point> rear = car.map({{20, 32}, {27, 38.5f}, {36, 42.5f}, {44.5f, 43.5f}, {44.5f, 32}});
    const std::vector<Point> front = car.map({{48, 43.5f}, {56, 42}, {62, 37}, {66, 32}, {48, 32}});
    for (const auto& window : {rear, front}) {
        drawPolyline(image, window, line * 1.6f, outline, true);
        fillPolygon(image, window,
                    verticalGradient(rgb(200, 230, 245), rgb(110, 160, 200), window[0].y - 11 * car.unit,
                                     window[0].y + 2 * car.unit));
    }
    drawLine(image, car.at(50, 41), car.at(54, 35), 1.5f * car.unit, rgb(255, 255, 255, 0.7f));

    // Door seam and handle.
    drawLine(image, car.at(46.5f, 31), car.at(46.5f, 12), line * 0.8f, withAlpha(outline, 0.7f));
    drawLine(image, car.at(50, 27), car.at(55, 27), 1.6f * car.unit, rgb(235, 235, 240));

    // Fenders over the wheels, then the wheels in their arches.
    for (float cx : {24.0f, 76.0f}) {
        const std::vector<Point> arch = car.map(fender(cx, 15.5f, 14.5f));
        drawPolyline(image, arch, line * 2, outline, true);
        fillPolygon(image, arch, verticalGradient(light, dark, car.at(0, 23).y, car.at(0, 8).y));
        // A dark disc 1.3 units larger than the wheel, which remains visible as the gap of the
        // wheel arch.
        fillCircle(image, car.at(cx, 9), 10.3f * car.unit, outline);
        drawWheel(image, car, cx, wheelTurn);
    }

    // Headlamp on the front fender, tail lamp on the rear one.
    fillCircle(image, car.at(85, 23.5f), 3.6f * car.unit, outline);
    // Smaller than the dark disc beneath it by 0.8 units, which leaves a rim.
    fillCircle(image, car.at(85, 23.5f), 2.8f * car.unit, rgb(255, 245, 190));
    fillCircle(image, car.at(84.2f, 24.3f), 1.0f * car.unit, rgb(255, 255, 255));
    fillRoundedRect(image, {car.at(10, 24).x, car.at(10, 24).y, car.at(13, 19).x, car.at(13, 19).y}, car.unit,
                    rgb(230, 40, 40));
}

namespace {

// One letter of the title, drawn once with its outline and shadow; the film
// draws the title many times, and the outline is the costly part.
struct LetterSprite {
    Image image;
    float left = 0;     // the sprite's left edge relative to the letter's pen position
    float top = 0;      // the sprite's top edge relative to the baseline
    float advance = 0;  // pen advance to the next letter
};

std::vector<LetterSprite> titleSprites(float height) {
    // One colour per letter of the title, picked by the same index; a longer title needs more
    // entries here.
    static const Color blocks[] = {rgb(235, 64, 52), rgb(255, 150, 40), rgb(255, 210, 50),
                                   rgb(90, 200, 80), rgb(60, 150, 235), rgb(170, 90, 220),
                                   rgb(235, 64, 52), rgb(255, 150, 40), rgb(255, 210, 50)};
    const std::string title = "Roomdrive";
    TextStyle style;
    style.face = FontFace::SansBold;
    style.size = 1;
    // Cap height grows in proportion to the size, so measuring at size 1 gives the factor that
    // makes the capitals exactly height pixels tall.
    style.size = height / capHeight(style);
    style.outline = outline;
    style.outlineWidth = height * 0.09f;
    style.shadow = rgb(0, 0, 0, 0.35f);
    style.shadowOffset = height * 0.07f;
    std::vector<LetterSprite> sprites;
    for (size_t i = 0; i < title.size(); ++i) {
        LetterSprite sprite;
        // The difference of two prefix widths, so kerning is included and the advances add up to
        // the width of the whole title.
        sprite.advance = textWidth(title.substr(0, i + 1), style) - textWidth(title.substr(0, i), style);
        // Room for outline and shadow, which together reach 0.16 of the height.
        const float pad = height * 0.3f;
        sprite.left = -pad;
        // Puts the baseline 1.6 heights below the top of the sprite, leaving about 0.6 for
        // descenders and effects.
        sprite.top = -height * 1.3f - pad;
        sprite.image = makeImage(static_cast<int>(sprite.advance + 2 * pad), static_cast<int>(height * 1.6f + 2 * pad));
        const float baseline = -sprite.top;
        drawText(sprite.image, title.substr(i, 1), pad, baseline, style,
                 verticalGradient(mix(blocks[i], rgb(255, 255, 255), 0.35f), scaled(blocks[i], 0.85f),
                                  baseline - height, baseline));
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace

void drawTitleLogo(Image& image, Point centre, float height, float reveal) {
    // Keyed by the exact float height and never emptied, so each different height adds a set of
    // sprites.
    static std::map<float, std::vector<LetterSprite>> cache;
    auto found = cache.find(height);
    if (found == cache.end()) found = cache.emplace(height, titleSprites(height)).first;
    const std::vector<LetterSprite>& sprites = found->second;

    float total = 0;
    for (const LetterSprite& sprite : sprites) total += sprite.advance;
    float x = centre.x - total / 2;
    const float baseline = centre.y + height / 2;
    const int count = static_cast<int>(sprites.size());
    for (int i = 0; i < count; ++i) {
        const LetterSprite& sprite = sprites[i];
        // Each letter pops up in turn: it rises from below and settles with
        // a little overshoot.
        const float t = std::clamp(reveal * (count + 2) - i, 0.0f, 1.0f);
        if (t > 0) {
            // Starts 0.6 heights below the resting place; the sine lifts the letter slightly above
            // it near the end (about 0.03 heights at t = 0.75) and returns to zero.
            const float bounce = t < 1 ? std::sin(t * pi) * 0.25f * height - (1 - t) * height * 0.6f : 0.0f;
            const float wobble = (i % 2 == 0 ? -1.0f : 1.0f) * height * 0.04f;
            const float y = baseline + wobble - bounce;
            const int px = static_cast<int>(std::lround(x + sprite.left)),
                      py = static_cast<int>(std::lround(y + sprite.top));
            if (t >= 1) {
                drawImage(image, sprite.image, px, py);
            } else {
                // Faded on a copy, because the cached sprite is needed again at full strength.
                Image faded = sprite.image;
                fadeImage(faded, t);
                drawImage(image, faded, px, py);
            }
        }
        x += sprite.advance;
    }
}

void drawRoomBackdrop(Image& image, float floorY) {
    const float w = image.width, h = image.height;
    fillRect(image, {0, 0, w, floorY}, verticalGradient(rgb(250, 236, 205), rgb(232, 210, 170), 0, floorY));
    // Wallpaper: soft stripes with little stars between them.
    const float stripe = w / 16;
    for (int i = 0; i < 16; i += 2)
        fillRect(image, {i * stripe, 0, (i + 1) * stripe, floorY}, rgb(255, 255, 255, 0.16f));
    for (int row = 0; row * stripe * 1.2f < floorY; ++row)
        for (int i = 1; i < 16; i += 2) {
            // Every other star column is moved down by half a row, which staggers the pattern.
            const Point c{(i + 0.5f) * stripe, (row + 0.5f + (i % 4 == 1 ? 0.5f : 0.0f)) * stripe * 1.2f};
            std::vector<Point> star;
            for (int k = 0; k < 10; ++k) {
                // Ten corners alternating between an outer and an inner radius make a five-pointed
                // star; it starts at -90 degrees, which is straight up.
                const float r = (k % 2 == 0 ? 0.16f : 0.07f) * stripe;
                const float a = (-90.0f + k * 36.0f) * pi / 180.0f;
                star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
            }
            fillPolygon(image, star, rgb(235, 170, 90, 0.35f));
        }
    // Skirting board.
    const float board = h * 0.035f;
    fillRect(image, {0, floorY - board, w, floorY},
             verticalGradient(rgb(255, 255, 250), rgb(215, 210, 200), floorY - board, floorY));
    fillRect(image, {0, floorY - 2, w, floorY}, rgb(150, 130, 110));
    // Floorboards running away from the viewer, with grain.
    fillRect(image, {0, floorY, w, h}, verticalGradient(rgb(196, 140, 88), rgb(150, 98, 56), floorY, h));
    for (int y = static_cast<int>(floorY); y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The noise changes far more slowly along x than along y, which stretches it into
            // streaks along the boards. This runs before the seams are drawn so that they stay
            // even.
            const float grain = valueNoise(x * 0.01f, y * 0.25f, 7) * 0.6f + valueNoise(x * 0.05f, y * 0.6f, 11) * 0.4f;
            setPixel(image, x, y, scaled(pixelAt(image, x, y), 0.88f + grain * 0.2f));
        }
    // The seams start 0.6 of a plank below the floor line, so four fit: with h 768 and floorY 588
    // a plank is 40 and they lie at 612, 652, 692 and 732.
    const float plank = (h - floorY) / 4.5f;
    for (float y = floorY + plank * 0.6f; y < h; y += plank) {
        drawLine(image, {0, y}, {w, y}, 2, rgb(90, 55, 30, 0.6f));
        // Derives a different start for the joints from each row's y, so they do not line up from
        // board to board, yet the same picture comes out on every run.
        const float offset = std::fmod(y * 7.3f, w / 3);
        for (float x = offset; x < w; x += w / 2.2f)
            drawLine(image, {x, y}, {x, std::min(h, y + plank)}, 2, rgb(90, 55, 30, 0.5f));
    }
}
