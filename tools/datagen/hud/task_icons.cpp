// Pictograms of the nine tasks: each is described in a unit square (x right,
// y down, −0.5 … 0.5) and mapped onto the requested box; shapes get a dark
// rim so they read over the 3-D scene. Depends on the image toolkit.
#include "tools/datagen/hud/task_icons.h"

#include <cmath>
#include <vector>

#include "tools/datagen/common/text.h"

namespace {

// Maps unit coordinates to canvas pixels and gives each shape its rim by painting a larger dark
// version first. Later shapes cover earlier ones, rims included, so the icon functions below must
// draw from back to front.
struct IconPen {
    // A reference, so the const methods can still paint on the picture; the image must outlive the
    // pen.
    Image& image;
    Point centre;
    float size;

    // With centre (60, 50) and size 80, the unit point (−0.5, 0.5) lands on (20, 90).
    Point at(float x, float y) const { return {centre.x + x * size, centre.y + y * size}; }
    float len(float v) const { return v * size; }
    std::vector<Point> outline(std::initializer_list<Point> unitPoints) const {
        std::vector<Point> out;
        for (const Point& p : unitPoints) out.push_back(at(p.x, p.y));
        return out;
    }
    void polygon(std::initializer_list<Point> unitPoints, Color color) const {
        const std::vector<Point> points = outline(unitPoints);
        // The closed stroke straddles the outline and the fill then hides its inner half, so about
        // 0.045 of rim stays visible outside the shape.
        drawPolyline(image, points, len(0.09f), rim(), true);
        fillPolygon(image, points, color);
    }
    void rect(float x0, float y0, float x1, float y1, float radius, Color color) const {
        const Rect r{at(x0, y0).x, at(x0, y0).y, at(x1, y1).x, at(x1, y1).y};
        strokeRoundedRect(image, r, len(radius), len(0.09f), rim());
        fillRoundedRect(image, r, len(radius), color);
    }
    void disc(float x, float y, float radius, Color color) const {
        // 0.045 is half of the 0.09 that the stroked shapes add to their width, which keeps the
        // rims equally thick.
        fillCircle(image, at(x, y), len(radius) + len(0.045f), rim());
        fillCircle(image, at(x, y), len(radius), color);
    }
    void line(float x0, float y0, float x1, float y1, float width, Color color) const {
        drawLine(image, at(x0, y0), at(x1, y1), len(width) + len(0.09f), rim());
        drawLine(image, at(x0, y0), at(x1, y1), len(width), color);
    }
    static Color rim() { return rgb(12, 12, 18, 0.9f); }
};

const Color light = rgb(250, 248, 235);
const Color warm = rgb(255, 200, 70);
const Color wood = rgb(190, 120, 60);
const Color grey = rgb(150, 150, 150);
const Color dark = rgb(40, 40, 44);
const Color red = rgb(230, 70, 55);

void lamp(const IconPen& pen) {
    for (int i = 0; i < 5; ++i) {
        // The rays fan out below the shade: the sine is negative from 200° to 340°, and the
        // negative radius turns it into a positive, downward y. For i = 2 the angle is 270° and
        // the ray runs from (0, 0.25) to (0, 0.39).
        const float a = (200.0f + i * 35.0f) * 3.14159265f / 180.0f;
        pen.line(std::cos(a) * 0.30f, -0.05f + std::sin(a) * -0.30f, std::cos(a) * 0.44f, -0.05f + std::sin(a) * -0.44f,
                 0.05f, warm);
    }
    pen.line(0, 0.05f, 0, 0.38f, 0.07f, grey);
    pen.rect(-0.2f, 0.36f, 0.2f, 0.45f, 0.03f, grey);
    // The shade comes last to hide the top of the pole, which starts at 0.05, above the shade's
    // lower edge at 0.08.
    pen.polygon({{-0.14f, -0.28f}, {0.14f, -0.28f}, {0.27f, 0.08f}, {-0.27f, 0.08f}}, warm);
}

void phone(const IconPen& pen) {
    pen.rect(-0.38f, -0.05f, 0.38f, 0.38f, 0.08f, red);
    pen.disc(0, 0.17f, 0.13f, light);
    pen.disc(0, 0.17f, 0.04f, dark);
    pen.rect(-0.44f, -0.30f, 0.44f, -0.14f, 0.07f, red);
    pen.rect(-0.44f, -0.30f, -0.26f, -0.04f, 0.05f, red);
    pen.rect(0.26f, -0.30f, 0.44f, -0.04f, 0.05f, red);
}

void radio(const IconPen& pen) {
    // Drawn before the case, which covers the aerial's lower end.
    pen.line(0.1f, -0.15f, 0.34f, -0.46f, 0.04f, grey);
    pen.rect(-0.44f, -0.16f, 0.44f, 0.36f, 0.07f, wood);
    pen.disc(-0.19f, 0.1f, 0.16f, dark);
    pen.rect(0.06f, -0.04f, 0.36f, 0.06f, 0.02f, light);
    pen.line(0.2f, -0.06f, 0.2f, 0.08f, 0.025f, red);
    pen.disc(0.14f, 0.22f, 0.06f, light);
    pen.disc(0.3f, 0.22f, 0.06f, light);
}

void book(const IconPen& pen) {
    pen.polygon({{-0.34f, -0.36f}, {0.22f, -0.36f}, {0.22f, 0.42f}, {-0.34f, 0.42f}}, rgb(70, 140, 215));
    // Shares the edge x = 0.22 with the cover; being drawn second, its rim leaves a dark line
    // along that edge.
    pen.polygon({{0.22f, -0.36f}, {0.36f, -0.28f}, {0.36f, 0.46f}, {0.22f, 0.42f}}, light);
    pen.rect(-0.22f, -0.2f, 0.1f, -0.1f, 0.02f, light);
}

void helpKey(const IconPen& pen) {
    pen.rect(-0.4f, -0.4f, 0.4f, 0.4f, 0.1f, rgb(235, 235, 228));
    // The lighter face leaves 0.08 of the key free above and 0.16 below, which makes the key look
    // raised. It is filled directly because pen.rect would add a dark rim.
    fillRoundedRect(pen.image,
                    {pen.at(-0.3f, -0.32f).x, pen.at(-0.3f, -0.32f).y, pen.at(0.3f, 0.24f).x, pen.at(0.3f, 0.24f).y},
                    pen.len(0.07f), rgb(255, 255, 255));
    TextStyle letter;
    letter.face = FontFace::SansBold;
    letter.size = pen.len(0.62f);
    letter.color = dark;
    letter.align = Align::Centre;
    // The baseline 0.18 is a fixed number matched to the letter size, so a change to one needs a
    // change to the other.
    drawText(pen.image, "H", pen.at(0, 0).x, pen.at(0, 0.18f).y, letter);
}

void glass(const IconPen& pen) {
    pen.polygon({{-0.3f, -0.42f}, {0.3f, -0.42f}, {0.22f, 0.42f}, {-0.22f, 0.42f}}, rgb(200, 230, 240, 0.85f));
    // The water has no rim and must stay inside the tapering glass: at y = −0.05 the wall is at
    // about 0.265 and the water ends at 0.255.
    fillPolygon(pen.image, pen.outline({{-0.255f, -0.05f}, {0.255f, -0.05f}, {0.22f, 0.38f}, {-0.22f, 0.38f}}),
                rgb(90, 170, 230));
    drawLine(pen.image, pen.at(-0.17f, -0.34f), pen.at(-0.13f, 0.3f), pen.len(0.05f), rgb(255, 255, 255, 0.8f));
}

void television(const IconPen& pen) {
    pen.line(-0.05f, -0.2f, -0.26f, -0.46f, 0.04f, grey);
    pen.line(0.05f, -0.2f, 0.26f, -0.46f, 0.04f, grey);
    pen.rect(-0.46f, -0.22f, 0.46f, 0.38f, 0.08f, dark);
    pen.rect(-0.36f, -0.13f, 0.36f, 0.29f, 0.06f, rgb(110, 200, 235));
    pen.line(-0.2f, 0.38f, -0.28f, 0.46f, 0.05f, dark);
    pen.line(0.2f, 0.38f, 0.28f, 0.46f, 0.05f, dark);
}

void cup(const IconPen& pen) {
    // The handle is a full ring centred on the cup's upper right corner, and the body drawn
    // afterwards hides its inner part. The stroke widths 0.16 and 0.07 differ by 0.09, giving the
    // usual rim of 0.045 on either side.
    strokeCircle(pen.image, pen.at(0.3f, 0.08f), pen.len(0.13f), pen.len(0.16f), IconPen::rim());
    strokeCircle(pen.image, pen.at(0.3f, 0.08f), pen.len(0.13f), pen.len(0.07f), light);
    pen.polygon({{-0.36f, -0.16f}, {0.3f, -0.16f}, {0.24f, 0.38f}, {-0.3f, 0.38f}}, light);
    pen.rect(-0.3f, -0.04f, 0.24f, 0.04f, 0.0f, red);
    for (float x : {-0.16f, 0.1f}) pen.line(x, -0.42f, x + 0.05f, -0.25f, 0.04f, rgb(220, 220, 220));
}

void record(const IconPen& pen) {
    pen.disc(0, 0, 0.44f, rgb(30, 30, 34));
    // Grooves and label are painted without the pen's rim, which would put dark edges inside the
    // disc.
    for (float r : {0.34f, 0.27f}) strokeCircle(pen.image, pen.at(0, 0), pen.len(r), pen.len(0.02f), rgb(90, 90, 96));
    fillCircle(pen.image, pen.at(0, 0), pen.len(0.16f), red);
    fillCircle(pen.image, pen.at(0, 0), pen.len(0.035f), dark);
    // The arm goes on last to lie over the grooves. Its tip is about 0.17 from the middle, just
    // outside the label's radius of 0.16.
    drawLine(pen.image, pen.at(0.46f, -0.46f), pen.at(0.14f, 0.1f), pen.len(0.06f), grey);
}

}  // namespace

// size is the full side of the box in canvas pixels. Rims can pass the box slightly: the
// television's case reaches 0.46 + 0.045 = 0.505, so a caller needs a little space around it. A
// task without a case here draws nothing.
void drawTaskIcon(Image& image, Task task, Point centre, float size) {
    const IconPen pen{image, centre, size};
    switch (task) {
    case Task::Lamp: lamp(pen); break;
    case Task::PhoneNumbers: phone(pen); break;
    case Task::Radio: radio(pen); break;
    case Task::Book: book(pen); break;
    case Task::Help: helpKey(pen); break;
    case Task::Glass: glass(pen); break;
    case Task::Television: television(pen); break;
    case Task::Cup: cup(pen); break;
    case Task::Record: record(pen); break;
    }
}
