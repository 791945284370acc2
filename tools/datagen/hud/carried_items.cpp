// What the car carries, shown at the bottom left: the letter keys hud_H,
// hud_E, hud_L, hud_P (0.045 × 0.05 of the window) and the phone-number notes
// tel_Nr1 … tel_Nr3 (0.085 × 0.05). The notes show the numbers of
// phone_numbers.h, the same as the notes lying in the room. Depends on
// hud_style.h and the shared phone numbers.
#include <string>

#include "tools/datagen/common/phone_numbers.h"
#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

constexpr float oversample = 4.0f;

// A keyboard key like the notebook's letter keys, seen from above.
Image letterKey(char letter) {
    Image image = quadCanvas(0.045f, 0.05f, oversample);
    const float w = image.width, h = image.height;
    const float side = h * 0.9f;
    const Rect key{(w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2};
    const float rim = h * 0.04f;
    fillRoundedRect(image, {key.x0 - rim, key.y0 - rim, key.x1 + rim, key.y1 + rim}, side * 0.2f,
                    withAlpha(inkDark, 0.9f));
    fillRoundedRect(image, key, side * 0.18f, rgb(170, 170, 168));
    const Rect top{key.x0 + side * 0.08f, key.y0 + side * 0.05f, key.x1 - side * 0.08f, key.y1 - side * 0.16f};
    fillRoundedRect(image, top, side * 0.14f, verticalGradient(rgb(255, 255, 255), rgb(222, 222, 216), top.y0, top.y1));
    TextStyle text;
    text.face = FontFace::SansBold;
    text.size = side * 0.78f;
    text.color = inkDark;
    text.align = Align::Centre;
    drawText(image, std::string(1, letter), (top.x0 + top.x1) / 2, (top.y0 + top.y1) / 2 + capHeight(text) / 2, text);
    return image;
}

// A torn-off paper note with a strip of tape and a number in pencil.
Image phoneNote(int index) {
    Image image = quadCanvas(0.085f, 0.05f, oversample);
    const float w = image.width, h = image.height;
    const Rect note{w * 0.03f, h * 0.1f, w * 0.97f, h * 0.94f};
    fillRoundedRect(image, {note.x0 + 6, note.y0 + 8, note.x1 + 6, note.y1 + 8}, 8, rgb(0, 0, 0, 0.35f));
    fillRoundedRect(image, note, 6, withAlpha(inkDark, 0.9f));
    const Rect sheet{note.x0 + 4, note.y0 + 4, note.x1 - 4, note.y1 - 4};
    fillRoundedRect(image, sheet, 4, verticalGradient(paper, scaled(paper, 0.9f), sheet.y0, sheet.y1));
    for (float y = sheet.y0 + h * 0.3f; y < sheet.y1 - 4; y += h * 0.2f)
        drawLine(image, {sheet.x0 + 6, y}, {sheet.x1 - 6, y}, 2, rgb(120, 160, 200, 0.45f));
    fillRect(image, {w * 0.38f, 0, w * 0.62f, h * 0.2f}, rgb(235, 235, 225, 0.75f));

    const Point badge{sheet.x0 + h * 0.3f, (sheet.y0 + sheet.y1) / 2};
    fillCircle(image, badge, h * 0.21f, danger);
    TextStyle small;
    small.face = FontFace::SansBold;
    small.size = h * 0.3f;
    small.color = rgb(255, 255, 255);
    small.align = Align::Centre;
    drawText(image, std::to_string(index + 1), badge.x, badge.y + capHeight(small) / 2, small);

    TextStyle number;
    number.face = FontFace::SansBold;
    number.size = h * 0.5f;
    number.color = pencil;
    number.slant = 0.18f;
    const float left = badge.x + h * 0.3f;
    number = fitted(phoneNumbers[index], number, sheet.x1 - left - 10);
    drawText(image, phoneNumbers[index], left, (sheet.y0 + sheet.y1) / 2 + capHeight(number) / 2, number);
    return image;
}

}  // namespace

void writeCarriedItems(const std::filesystem::path& root) {
    const char letters[4] = {'H', 'E', 'L', 'P'};
    for (int k = 0; k < 4; ++k) saveTexture(root, names::carriedLetters[k], letterKey(letters[k]), 64, 64);
    for (int i = 0; i < phoneNumberCount; ++i) saveTexture(root, names::carriedNumbers[i], phoneNote(i), 128, 64);
}
