// The help screen Help_Screen.tga (F1), drawn over x 0.01 … 0.99, y 0.1 … 0.99
// of the window: the goal, what points are worth, and every key the game
// answers to, the player's keys apart from the debugging switches. Depends on
// hud_style.h and the texts of help_keys.h.
#include <string>
#include <vector>

#include "tools/datagen/hud/help_keys.h"
#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

// A key cap with its label and, right of it, what the key does.
void drawKeyLine(Image& image, const HelpKey& line, float x, float y, float capWidth, float columnWidth, float scale) {
    // The given y is roughly a text baseline: 78 % of the cap lies above it and 22 % below. At
    // scale 2 the cap is 56 pixels high, from y − 43.68 to y + 12.32.
    const float capHeight_ = 28 * scale;
    const Rect cap{x, y - capHeight_ * 0.78f, x + capWidth, y + capHeight_ * 0.22f};
    // The shadow is the same shape moved down, so it has to be painted before the cap, which then
    // leaves just its lower rim showing.
    fillRoundedRect(image, {cap.x0, cap.y0 + 3 * scale, cap.x1, cap.y1 + 3 * scale}, 6 * scale, rgb(0, 0, 0, 0.6f));
    fillRoundedRect(image, cap, 6 * scale, verticalGradient(rgb(250, 250, 245), rgb(200, 200, 195), cap.y0, cap.y1));
    TextStyle keyText;
    keyText.face = FontFace::SansBold;
    keyText.color = inkDark;
    keyText.align = Align::Centre;
    keyText.size = 19 * scale;
    keyText = fitted(line.key, keyText, capWidth - 8 * scale);
    drawText(image, line.key, (cap.x0 + cap.x1) / 2, (cap.y0 + cap.y1) / 2 + capHeight(keyText) / 2, keyText);
    const float textLeft = cap.x1 + 12 * scale;
    // columnWidth counts from x, so the cap and the gap after it come out of the room for the
    // meaning.
    const TextStyle meaning = fitted(line.meaning, labelText(21 * scale, FontFace::Sans), x + columnWidth - textLeft);
    // The baseline is taken from the unshrunk label size, so a long meaning that was shrunk keeps
    // the same height beside its cap as its neighbours.
    drawText(image, line.meaning, textLeft, (cap.y0 + cap.y1) / 2 + capHeight(labelText(21 * scale)) / 2, meaning);
}

void drawHeading(Image& image, const char* text, float x, float y, float scale) {
    TextStyle style = labelText(25 * scale);
    style.color = accent;
    drawText(image, text, x, y, style);
    drawLine(image, {x, y + 8 * scale}, {x + textWidth(text, style), y + 8 * scale}, 2.5f * scale,
             withAlpha(accent, 0.8f));
}

Image helpScreen() {
    // Lengths below are written in screen pixels and multiplied by this, so a different value
    // changes the canvas resolution and not the layout.
    const float scale = 2.0f;  // canvas pixels per screen pixel
    Image image = quadCanvas(0.98f, 0.89f, scale);
    const float w = image.width, h = image.height;
    fillRoundedRect(image, {0, 0, w, h}, 20 * scale, withAlpha(inkDark, 0.86f));
    strokeRoundedRect(image, {3 * scale, 3 * scale, w - 3 * scale, h - 3 * scale}, 18 * scale, 3 * scale,
                      withAlpha(accent, 0.9f));

    const float margin = 34 * scale;
    TextStyle title = labelText(40 * scale);
    title.color = accent;
    drawText(image, "Help", margin, 58 * scale, title);
    TextStyle closeHint = labelText(21 * scale, FontFace::Sans, Align::Right);
    drawText(image, "F1: close this help", w - margin, 52 * scale, closeHint);

    const TextStyle body = labelText(21 * scale, FontFace::Sans);
    // y carries on from line to line. After the loop it is the baseline for the points sentence,
    // and the key table hangs from that, so a longer goal text pushes the rows towards the footer,
    // whose place is fixed.
    float y = 100 * scale;
    for (const std::string& line : wrapText(helpGoal, w - 2 * margin, body)) {
        drawText(image, line, margin, y, body);
        y += 29 * scale;
    }
    TextStyle points = labelText(21 * scale);
    points.color = accent;
    drawText(image, helpPointsBuyTime, margin, y, points);

    // Play takes two columns, Debugging the third, set apart in grey: those
    // switches are for looking into the game, not for playing it.
    const std::vector<HelpGroup>& groups = helpGroups();
    // Groups are picked by position: swapping them in helpGroups() would swap their layout, and
    // at() throws if there are fewer than two.
    const HelpGroup& play = groups.at(0);
    const HelpGroup& debugging = groups.at(1);
    const float top = y + 44 * scale;
    const float rowStep = 34 * scale;
    const float secondX = w * 0.345f, debugX = w * 0.675f;
    // Rounds up, so an odd key goes to the first column: 16 keys split 8 and 8, 17 would split 9
    // and 8.
    const size_t firstColumn = (play.keys.size() + 1) / 2;
    drawHeading(image, play.heading, margin, top, scale);
    for (size_t i = 0; i < play.keys.size(); ++i) {
        const bool first = i < firstColumn;
        const float x = first ? margin : secondX;
        // The grey panel starts 16 left of debugX, so stopping 30 short of it leaves the same gap
        // of 14 as between the first two columns.
        const float right = first ? secondX - 14 * scale : debugX - 30 * scale;
        const size_t row = first ? i : i - firstColumn;
        drawKeyLine(image, play.keys[i], x, top + (row + 1.3f) * rowStep, 84 * scale, right - x, scale);
    }

    // Painted before its heading and keys, which would otherwise be tinted. The height follows the
    // key count: with 11 keys the last row sits at 11.3 steps and the panel ends at 11.85.
    fillRoundedRect(image,
                    {debugX - 16 * scale, top - 36 * scale, w - margin + 12 * scale,
                     top + (debugging.keys.size() + 0.85f) * rowStep},
                    12 * scale, rgb(255, 255, 255, 0.07f));
    drawHeading(image, debugging.heading, debugX, top, scale);
    for (size_t i = 0; i < debugging.keys.size(); ++i)
        drawKeyLine(image, debugging.keys[i], debugX, top + (i + 1.3f) * rowStep, 56 * scale, w - margin - debugX,
                    scale);

    TextStyle footer = labelText(19 * scale, FontFace::Sans, Align::Centre);
    footer.color = rgb(220, 220, 210);
    drawText(image, "In the close-ups: A / D turn the radio dial, W / S change the record's speed.", w / 2,
             h - 22 * scale, footer);
    return image;
}

}  // namespace

void writeHelpScreen(const std::filesystem::path& root) {
    saveTexture(root, names::helpScreen, helpScreen(), 1024, 512);
}
