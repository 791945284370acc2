// The end screens end_01 … end_04, drawn full-window over the running game in
// white (untinted): three winning screens by the game time taken (under 200 s,
// under 400 s, later) and the time-out after 600 s. The game keeps running
// underneath, so the edges stay see-through. Each says what counted: the
// game time, which is not the time driven (points buy it down, penalties add
// to it), so a player who drove for six minutes understands a gold medal.
// Depends on hud_style.h.
#include <cmath>
#include <string>
#include <vector>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

constexpr float pi = 3.14159265f;

// One row of text and colour per picture. The alpha of metal is also the switch between the two
// layouts: above 0 endScreen draws rays, medal and rank, otherwise the flatline, and rank is then
// not used.
struct Ending {
    const char* file;
    const char* headline;
    const char* rank;
    const char* detail;
    Color metal;  // the medal's colour; alpha 0 for the time-out
};

const Ending endings[] = {
    {names::endScreens[0], "You did it!", "GOLD", "All nine tasks in under 200 seconds of game time.",
     rgb(255, 200, 40)},
    {names::endScreens[1], "Well done!", "SILVER", "All nine tasks in under 400 seconds of game time.",
     rgb(205, 210, 220)},
    {names::endScreens[2], "Finished!", "BRONZE", "All nine tasks, in 400 seconds of game time or more.",
     rgb(215, 135, 70)},
    {names::endScreens[3], "Time is up!", "", "The game time has passed 600 seconds.", {0, 0, 0, 0}},
};

// What the game time is, on every end screen: the seconds since the start,
// plus the penalties, less 6 seconds for every 100 points (9999 points buy
// 600 seconds).
constexpr const char* gameTimeLines[] = {"Game time: the clock since the start, plus penalties,",
                                         "less 6 seconds for every 100 points."};

void drawMedal(Image& image, Point c, float r, Color metal, int place) {
    for (int side : {-1, 1}) {
        const std::vector<Point> ribbon = {{c.x + side * r * 0.25f, c.y - r * 0.6f},
                                           {c.x + side * r * 0.85f, c.y - r * 1.75f},
                                           {c.x + side * r * 0.3f, c.y - r * 1.75f},
                                           {c.x - side * r * 0.2f, c.y - r * 0.8f}};
        drawPolyline(image, ribbon, r * 0.08f, withAlpha(inkDark, 0.9f), true);
        fillPolygon(image, ribbon, side < 0 ? rgb(220, 50, 50) : rgb(60, 120, 220));
    }
    fillCircle(image, c, r * 1.06f, withAlpha(inkDark, 0.9f));
    fillCircle(image, c, r,
               verticalGradient(mix(metal, rgb(255, 255, 255), 0.45f), scaled(metal, 0.7f), c.y - r, c.y + r));
    strokeCircle(image, c, r * 0.8f, r * 0.06f, scaled(metal, 0.75f));
    TextStyle number;
    number.face = FontFace::SerifBold;
    number.size = r * 1.1f;
    number.color = scaled(metal, 0.55f);
    number.align = Align::Centre;
    drawText(image, std::to_string(place), c.x, c.y + capHeight(number) / 2, number);
}

// The flatline of the time-out, as on the heart monitor.
void drawFlatline(Image& image, Rect box) {
    fillRoundedRect(image, box, 14, rgb(6, 24, 14, 0.9f));
    for (float x = box.x0 + 20; x < box.x1; x += 30)
        drawLine(image, {x, box.y0 + 4}, {x, box.y1 - 4}, 1, rgb(90, 200, 120, 0.18f));
    for (float y = box.y0 + 15; y < box.y1; y += 30)
        drawLine(image, {box.x0 + 4, y}, {box.x1 - 4, y}, 1, rgb(90, 200, 120, 0.18f));
    const float mid = (box.y0 + box.y1) * 0.6f;
    const float w = box.x1 - box.x0;
    std::vector<Point> trace;
    for (float x = box.x0 + 12; x <= box.x1 - 12; x += 1) {
        const float t = (x - box.x0) / w;
        // Two last weak beats, then nothing.
        float y = 0;
        for (float beat : {0.15f, 0.34f}) {
            const float d = (t - beat) * 60;
            y += std::exp(-d * d) * (beat < 0.2f ? 0.32f : 0.18f) * (box.y1 - box.y0);
        }
        trace.push_back({x, mid - y});
    }
    drawPolyline(image, trace, 9, rgb(235, 50, 40, 0.25f));
    drawPolyline(image, trace, 3.5f, rgb(245, 60, 45));
}

Image endScreen(const Ending& ending, int place) {
    Image image = quadCanvas(1.0f, 1.0f, 1.0f);
    const float w = image.width, h = image.height;
    // Darken the game everywhere, more towards the middle card.
    fill(image, rgb(0, 0, 0, 0.45f));
    const Rect card{w * 0.17f, h * 0.12f, w * 0.83f, h * 0.88f};
    fillRoundedRect(image, {card.x0 + 8, card.y0 + 12, card.x1 + 8, card.y1 + 12}, 30, rgb(0, 0, 0, 0.4f));
    fillRoundedRect(image, card, 28,
                    verticalGradient(rgb(40, 44, 70, 0.95f), rgb(18, 20, 34, 0.95f), card.y0, card.y1));
    const bool won = ending.metal.a > 0;
    strokeRoundedRect(image, card, 28, 5, won ? ending.metal : danger);

    TextStyle headline = labelText(h * 0.085f, FontFace::SansBold, Align::Centre);
    headline.color = won ? mix(ending.metal, rgb(255, 255, 255), 0.3f) : rgb(255, 110, 90);
    headline.shadow = rgb(0, 0, 0, 0.6f);
    headline.shadowOffset = 4;
    drawText(image, ending.headline, w / 2, card.y0 + h * 0.11f, headline);

    if (won) {
        // Sun rays behind the medal.
        const Point c{w / 2, card.y0 + h * 0.35f};
        for (int i = 0; i < 16; ++i) {
            const float a0 = (i * 22.5f) * pi / 180.0f, a1 = (i * 22.5f + 10) * pi / 180.0f;
            const float r = h * 0.18f;
            fillPolygon(
                image,
                {c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}},
                withAlpha(ending.metal, 0.18f));
        }
        drawMedal(image, {c.x, c.y + h * 0.02f}, h * 0.1f, ending.metal, place);
        TextStyle rank = labelText(h * 0.06f, FontFace::SansBold, Align::Centre);
        rank.color = ending.metal;
        rank.tracking = 10;
        drawText(image, ending.rank, w / 2, card.y0 + h * 0.56f, rank);
    } else {
        drawFlatline(image, {card.x0 + w * 0.06f, card.y0 + h * 0.17f, card.x1 - w * 0.06f, card.y0 + h * 0.47f});
    }

    TextStyle detail = labelText(h * 0.032f, FontFace::Sans, Align::Centre);
    drawText(image, ending.detail, w / 2, card.y0 + h * 0.615f, detail);
    TextStyle explain = labelText(h * 0.025f, FontFace::Sans, Align::Centre);
    explain.color = rgb(190, 200, 225);
    for (int line = 0; line < 2; ++line)
        drawText(image, gameTimeLines[line], w / 2, card.y0 + h * (0.66f + 0.032f * line), explain);
    TextStyle quit = labelText(h * 0.028f, FontFace::Sans, Align::Centre);
    quit.color = rgb(200, 200, 200);
    drawText(image, "Esc: quit", w / 2, card.y1 - h * 0.03f, quit);
    return image;
}

}  // namespace

void writeEndScreens(const std::filesystem::path& root) {
    for (int i = 0; i < 4; ++i) saveTexture(root, endings[i].file, endScreen(endings[i], i + 1), 1024, 1024);
}
