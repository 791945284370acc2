// The close-up pictures missions/RADIO.tga and missions/LP.tga, laid over the
// whole window while the camera looks at the radio or the record player. The
// middle stays clear so the 3-D dial and record show through; the banners
// keep off the corners where the score, the carried item and the heart
// monitor are (the close-up is drawn over them). LP.tga carries the scale of
// the record gauge: the HUD moves the needle (null.tga) over x 0.09 … 0.91 at
// y 0.8833 … 0.9583 and puts the centre mark (minus.tga) at x 0.47 … 0.53.
// The gauge moves two thirds as far as the record's speed (−0.002 per
// −0.003, +0.004 per +0.006), so the right-speed band 0.97 … 1.03 is the
// needle within ±0.02 of the middle. Depends on hud_style.h.
#include <cstdio>
#include <string>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

// Window fractions (origin bottom left, as the HUD places its quads) to
// canvas pixels.
struct Screen {
    float width, height;
    float x(float u) const { return u * width; }
    float y(float v) const { return (1 - v) * height; }
    Rect rect(float u0, float v0, float u1, float v1) const { return {x(u0), y(v1), x(u1), y(v0)}; }
};

void banner(Image& image, Rect r) {
    fillRoundedRect(image, {r.x0 + 4, r.y0 + 6, r.x1 + 4, r.y1 + 6}, 16, rgb(0, 0, 0, 0.35f));
    fillRoundedRect(image, r, 14, panel);
    strokeRoundedRect(image, r, 14, 2.5f, panelEdge);
}

// Corner brackets of a viewfinder, marking the close-up without covering it.
void viewfinder(Image& image, const Screen& s) {
    const float arm = s.height * 0.07f;
    const Rect f = s.rect(0.2f, 0.2f, 0.8f, 0.8f);
    const Point corners[] = {{f.x0, f.y0}, {f.x1, f.y0}, {f.x0, f.y1}, {f.x1, f.y1}};
    for (const Point& c : corners) {
        const float dx = c.x < s.width / 2 ? arm : -arm, dy = c.y < s.height / 2 ? arm : -arm;
        for (const auto& [width, color] :
             {std::pair{9.0f, withAlpha(inkDark, 0.5f)}, std::pair{4.0f, rgb(255, 255, 255, 0.75f)}}) {
            drawLine(image, c, {c.x + dx, c.y}, width, color);
            drawLine(image, c, {c.x, c.y + dy}, width, color);
        }
    }
}

void titleAndHint(Image& image, Rect box, const char* title, const char* hint) {
    const float h = box.y1 - box.y0;
    TextStyle heading = labelText(h * 0.36f);
    heading.color = accent;
    heading.tracking = 2;
    const float left = box.x0 + h * 0.3f;
    drawText(image, title, left, box.y0 + h * 0.45f, heading);
    const TextStyle body = fitted(hint, labelText(h * 0.26f, FontFace::Sans), box.x1 - left - h * 0.3f);
    drawText(image, hint, left, box.y0 + h * 0.82f, body);
}

Image radioCloseUp() {
    Image image = quadCanvas(1.0f, 1.0f, 1.0f);
    const Screen s{static_cast<float>(image.width), static_cast<float>(image.height)};
    viewfinder(image, s);

    const Rect top = s.rect(0.14f, 0.845f, 0.86f, 0.975f);
    banner(image, top);
    titleAndHint(image, top, "RADIO", "A / D: turn the dial. The station is far to the left: hold it 3 s.  Tab: leave");

    // A tuning scale like the radio's own; the station lies near its left end,
    // where the dial arrives after a long turn to the left.
    const Rect dial = s.rect(0.14f, 0.02f, 0.86f, 0.115f);
    banner(image, dial);
    const Rect scale{dial.x0 + 18, dial.y0 + 12, dial.x1 - 18, dial.y1 - 12};
    fillRoundedRect(image, scale, 8, verticalGradient(rgb(250, 238, 200), rgb(225, 205, 160), scale.y0, scale.y1));
    // Ticks and numbers stay clear of the scale's rounded ends.
    const float left = scale.x0 + 24, span = scale.x1 - scale.x0 - 48;
    for (int i = 0; i <= 40; ++i) {
        const float x = left + span * i / 40.0f;
        const float len = i % 5 == 0 ? 0.4f : 0.22f;
        drawLine(image, {x, scale.y0 + 4}, {x, scale.y0 + 4 + (scale.y1 - scale.y0) * len}, i % 5 == 0 ? 2.5f : 1.5f,
                 rgb(70, 50, 40));
    }
    const int marks[] = {53, 60, 70, 80, 90, 100, 120, 140, 160};
    TextStyle number;
    number.face = FontFace::SansBold;
    number.size = (scale.y1 - scale.y0) * 0.34f;
    number.color = rgb(70, 50, 40);
    number.align = Align::Centre;
    // The first number gives way to the station's note.
    for (int i = 1; i < 9; ++i) drawText(image, std::to_string(marks[i]), left + span * i / 8.0f, scale.y1 - 8, number);
    // The station: a red band with a note near the left end.
    const float station = left + span * 0.05f;
    fillRect(image, {station - 7, scale.y0 + 2, station + 7, scale.y1 - 2}, rgb(230, 50, 40, 0.35f));
    TextStyle note = labelText((scale.y1 - scale.y0) * 0.55f, FontFace::SansBold, Align::Centre);
    note.color = danger;
    drawText(image, "♪", station, scale.y1 - 6, note);
    return image;
}

Image recordCloseUp() {
    Image image = quadCanvas(1.0f, 1.0f, 1.0f);
    const Screen s{static_cast<float>(image.width), static_cast<float>(image.height)};
    viewfinder(image, s);

    // The gauge: a track under the needle's path, red at both ends and green
    // in the middle where the record plays at the right speed.
    const Rect box = s.rect(0.06f, 0.862f, 0.94f, 0.978f);
    banner(image, box);
    const Rect track = s.rect(0.09f, 0.9f, 0.91f, 0.942f);
    fillRoundedRect(image, {track.x0 - 4, track.y0 - 4, track.x1 + 4, track.y1 + 4}, 10, withAlpha(inkDark, 0.9f));
    for (int x = static_cast<int>(track.x0); x < static_cast<int>(track.x1); ++x) {
        const float u = x / s.width;
        const float off = std::abs(u - 0.5f);  // the needle's distance from the middle
        Color c;
        if (off <= 0.02f)
            c = success;
        else if (off < 0.12f)
            c = mix(rgb(250, 215, 60), rgb(255, 150, 40), (off - 0.02f) / 0.1f);
        else
            c = mix(rgb(255, 150, 40), danger, std::min(1.0f, (off - 0.12f) / 0.15f));
        fillRect(image, {static_cast<float>(x), track.y0, x + 1.0f, track.y1}, c);
    }
    fillRect(image, {track.x0, track.y0, track.x1, (track.y0 + track.y1) / 2}, rgb(255, 255, 255, 0.18f));
    for (int i = 0; i <= 16; ++i) {
        const float x = s.x(0.1f + 0.05f * i);
        drawLine(image, {x, track.y1 - 2}, {x, track.y1 - (i % 4 == 0 ? 14.0f : 8.0f)}, 2, withAlpha(inkDark, 0.8f));
    }
    strokeRoundedRect(image, {s.x(0.48f), track.y0 - 3, s.x(0.52f), track.y1 + 3}, 4, 3, rgb(255, 255, 255));

    TextStyle small = labelText(s.height * 0.022f, FontFace::SansBold);
    const float labelY = s.y(0.872f);
    drawText(image, "◀ too slow", track.x0, labelY, small);
    small.align = Align::Right;
    drawText(image, "too fast ▶", track.x1, labelY, small);
    small.align = Align::Centre;
    small.color = rgb(150, 245, 140);
    drawText(image, "right speed", s.x(0.5f), labelY, small);

    const Rect bottom = s.rect(0.14f, 0.02f, 0.86f, 0.15f);
    banner(image, bottom);
    titleAndHint(
        image, bottom, "RECORD PLAYER",
        "W: faster   S: slower.  Keep the needle in the green: every 2 seconds there score 200 points.  Tab: leave");
    return image;
}

}  // namespace

void writeCloseUps(const std::filesystem::path& root) {
    saveTexture(root, names::radioCloseUp, radioCloseUp(), 1024, 1024);
    saveTexture(root, names::recordCloseUp, recordCloseUp(), 1024, 1024);
}
