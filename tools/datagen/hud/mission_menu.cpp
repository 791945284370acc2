// The mission menu: title 0B, row labels 1A … 9A, row texts 1B … 9B, the
// reward mark checker.tga and the mouse cursor. The HUD lays the rows edge to
// edge, so every piece carries its own share of one dark panel (rounded only
// at the panel's outer corners). The reward mark is drawn over the right half
// of a row's label, where the label shows an empty box for it to fill.
// Depends on hud_style.h and task_icons.h.
#include <cstdio>
#include <string>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"
#include "tools/datagen/hud/task_icons.h"

namespace {

using namespace hudstyle;

constexpr float oversample = 2.0f;
constexpr float rowHeight = 0.05f;
constexpr float labelWidth = 0.11f;   // x 0.055 … 0.165
constexpr float textWidth_ = 0.684f;  // x 0.165 … 0.849
constexpr float markWidth = 0.055f;   // x 0.111 … 0.166

struct MenuRow {
    Task task;
    const char* text;
    const char* points;
};

const MenuRow rows[9] = {
    {Task::Lamp, "Switch on the lamp", "100"},
    {Task::PhoneNumbers, "Bring the 3 phone numbers to the phone", "2000"},
    {Task::Radio, "Tune the radio to the station", "1000"},
    {Task::Book, "Knock over the book", "100"},
    {Task::Help, "Spell HELP on the notebook", "2000"},
    {Task::Glass, "Push a glass off the table", "250"},
    {Task::Television, "Switch on the television", "1000"},
    {Task::Cup, "Break the cup", "150"},
    {Task::Record, "Play the record at the right speed", "1000"},
};

// Which corners of a piece are corners of the whole panel.
struct Corners {
    bool topLeft = false, topRight = false, bottomLeft = false, bottomRight = false;
};

void fillPanelPiece(Image& image, Corners corners, float radius) {
    const float w = image.width, h = image.height;
    Image rounded = makeImage(image.width, image.height);
    fillRoundedRect(rounded, {0, 0, w, h}, radius, panel);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Inside a corner square that the panel rounds, take the rounded
            // shape; everywhere else the piece is plain panel up to its edges.
            const bool left = x < radius, right = x >= w - radius, top = y < radius, bottom = y >= h - radius;
            const bool roundedCorner = (left && top && corners.topLeft) || (right && top && corners.topRight) ||
                                       (left && bottom && corners.bottomLeft) ||
                                       (right && bottom && corners.bottomRight);
            setPixel(image, x, y, roundedCorner ? pixelAt(rounded, x, y) : panel);
        }
}

void separator(Image& image) {
    const float h = image.height;
    fillRect(image, {0, h - 1.5f, static_cast<float>(image.width), h}, rgb(255, 255, 255, 0.12f));
}

// The empty box of an open task, and the same box filled for an earned one,
// centred on `centre` with sides of `side` pixels.
void drawMarkBox(Image& image, Point centre, float side, bool earned) {
    const Rect box{centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2};
    const float radius = side * 0.18f;
    if (!earned) {
        strokeRoundedRect(image, box, radius, side * 0.16f, withAlpha(inkDark, 0.85f));
        strokeRoundedRect(image, box, radius, side * 0.07f, rgb(230, 230, 220, 0.9f));
        return;
    }
    fillRoundedRect(image, {box.x0 - side * 0.06f, box.y0 - side * 0.06f, box.x1 + side * 0.06f, box.y1 + side * 0.06f},
                    radius * 1.2f, withAlpha(inkDark, 0.85f));
    fillRoundedRect(image, box, radius, verticalGradient(scaled(success, 1.2f), scaled(success, 0.8f), box.y0, box.y1));
    const std::vector<Point> tick = {{centre.x - side * 0.30f, centre.y + side * 0.02f},
                                     {centre.x - side * 0.08f, centre.y + side * 0.24f},
                                     {centre.x + side * 0.34f, centre.y - side * 0.26f}};
    drawPolyline(image, tick, side * 0.22f, withAlpha(inkDark, 0.8f));
    drawPolyline(image, tick, side * 0.13f, rgb(255, 255, 255));
}

float markSide(const Image& image) { return image.height * 0.62f; }

Image title() {
    Image image = quadCanvas(textWidth_, rowHeight, oversample, true);
    fillPanelPiece(image, {true, true, false, false}, image.height * 0.3f);
    fillRect(image, {0, image.height - 4.0f, static_cast<float>(image.width), static_cast<float>(image.height) - 1},
             withAlpha(accent, 0.9f));
    const float baseline = image.height * 0.72f;
    TextStyle heading = labelText(image.height * 0.56f);
    heading.color = accent;
    heading.tracking = 3;
    drawText(image, "MISSIONS", 20, baseline, heading);
    const float used = 20 + textWidth("MISSIONS", heading) + 30;
    TextStyle hint = fitted("Click a task to show the way (costs 10 points)  ·  Tab: close",
                            labelText(image.height * 0.34f, FontFace::Sans, Align::Right), image.width - used - 16);
    drawText(image, "Click a task to show the way (costs 10 points)  ·  Tab: close", image.width - 16.0f, baseline,
             hint);
    return image;
}

Image label(int row) {
    Image image = quadCanvas(labelWidth, rowHeight, oversample, true);
    fillPanelPiece(image, {row == 1, false, row == 9, false}, image.height * 0.3f);
    if (row != 9) separator(image);
    const float h = image.height, w = image.width;
    // The number sits in the left half; the right half is where the reward mark lands.
    const Point badge{w * 0.25f, h * 0.5f};
    fillCircle(image, badge, h * 0.36f, withAlpha(inkDark, 0.9f));
    fillCircle(image, badge, h * 0.31f, accent);
    TextStyle number;
    number.face = FontFace::SansBold;
    number.size = h * 0.52f;
    number.color = inkDark;
    number.align = Align::Centre;
    drawText(image, std::to_string(row), badge.x, badge.y + capHeight(number) * 0.5f, number);
    drawMarkBox(image, {w * 0.75f, h * 0.5f}, markSide(image), false);
    return image;
}

Image rowText(int row) {
    const MenuRow& entry = rows[row - 1];
    Image image = quadCanvas(textWidth_, rowHeight, oversample, true);
    fillPanelPiece(image, {false, false, false, row == 9}, image.height * 0.3f);
    if (row != 9) separator(image);
    const float h = image.height, w = image.width;
    drawTaskIcon(image, entry.task, {h * 0.62f, h * 0.5f}, h * 0.8f);
    const float baseline = h * 0.5f + capHeight(labelText(h * 0.5f)) * 0.5f;
    TextStyle points = labelText(h * 0.42f, FontFace::SansBold, Align::Right);
    points.color = accent;
    const std::string pointsText = std::string(entry.points) + " pts";
    drawText(image, pointsText, w - 14, baseline, points);
    const float left = h * 1.2f;
    const TextStyle text =
        fitted(entry.text, labelText(h * 0.5f, FontFace::Sans), w - left - textWidth(pointsText, points) - 40);
    drawText(image, entry.text, left, baseline, text);
    return image;
}

Image rewardMark() {
    Image image = quadCanvas(markWidth, rowHeight, oversample, true);
    drawMarkBox(image, {image.width * 0.5f, image.height * 0.5f}, markSide(image), true);
    return image;
}

// The HUD centres its 0.02 × 0.02 cursor square on the mouse, so the hot spot
// is the middle: a small ring with a dot rather than an arrow.
Image cursor() {
    Image image = quadCanvas(0.02f, 0.02f, 4.0f);
    const float w = image.width, h = image.height;
    const Point c{w / 2, h / 2};
    const float r = h * 0.34f;
    strokeCircle(image, c, r, h * 0.2f, withAlpha(inkDark, 0.9f));
    strokeCircle(image, c, r, h * 0.09f, rgb(255, 255, 255));
    for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        const Point a{c.x + d.x * (r + h * 0.04f), c.y + d.y * (r + h * 0.04f)};
        const Point b{c.x + d.x * h * 0.48f, c.y + d.y * h * 0.48f};
        drawLine(image, a, b, h * 0.16f, withAlpha(inkDark, 0.9f));
        drawLine(image, a, b, h * 0.07f, rgb(255, 255, 255));
    }
    fillCircle(image, c, h * 0.08f, withAlpha(inkDark, 0.9f));
    fillCircle(image, c, h * 0.045f, rgb(255, 255, 255));
    return image;
}

}  // namespace

void writeMissionMenu(const std::filesystem::path& root) {
    saveTexture(root, names::menuTitle, title(), 512, 32);
    for (int row = 1; row <= 9; ++row) {
        saveTexture(root, names::menuRowLabels[row - 1], label(row), 64, 32);
        saveTexture(root, names::menuRowTexts[row - 1], rowText(row), 512, 32);
    }
    saveTexture(root, names::rewardMark, rewardMark(), 32, 32);
    saveTexture(root, names::menuCursor, cursor(), 32, 32);
}
