// The help screen Help_Screen.tga (F1), drawn over x 0.01 … 0.99, y 0.1 … 0.99
// of the window: the goal and every key the game answers to. Depends on
// hud_style.h.
#include <string>
#include <vector>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

using namespace hudstyle;

struct KeyLine {
    const char* key;
    const char* meaning;
};

const std::vector<KeyLine> drivingKeys = {
    {"W", "accelerate"},
    {"S", "reverse"},
    {"A  D", "steer left / right"},
    {"Space", "brake"},
    {"← → ↑ ↓", "turn and tilt the camera"},
    {"Tab", "mission menu / leave a close-up"},
    {"Click", "on a task: show the way (10 points)"},
    {"F1", "this help"},
    {"Esc", "quit"},
};

const std::vector<KeyLine> settingKeys = {
    {"F2", "frame rate"},          {"F3", "wireframe"},        {"F4", "bilinear filter"},
    {"F5", "mipmapping"},          {"F6", "vertex buffers"},   {"F7", "display lists"},
    {"F8", "frustum culling"},     {"F9", "transparency"},     {"F10", "darker"},
    {"F11", "brighter"},
};

const std::vector<KeyLine> extraKeys = {
    {"T", "body colour"},          {"V", "shadow volumes"},    {"F", "falling mode"},
    {"M", "debug mode"},           {"Z", "reset the car"},     {"C", "call the cat (+30 s)"},
    {"L", "show / hide the paw"},  {"O", "end screens"},
};

// A key cap with its label and, right of it, what the key does.
void drawKeyLine(Image& image, const KeyLine& line, float x, float y, float capWidth, float columnWidth, float scale) {
    const float capHeight_ = 28 * scale;
    const Rect cap{x, y - capHeight_ * 0.78f, x + capWidth, y + capHeight_ * 0.22f};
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
    const TextStyle meaning = fitted(line.meaning, labelText(21 * scale, FontFace::Sans), x + columnWidth - textLeft);
    drawText(image, line.meaning, textLeft, (cap.y0 + cap.y1) / 2 + capHeight(labelText(21 * scale)) / 2, meaning);
}

void drawHeading(Image& image, const char* text, float x, float y, float scale) {
    TextStyle style = labelText(25 * scale);
    style.color = accent;
    drawText(image, text, x, y, style);
    drawLine(image, {x, y + 8 * scale}, {x + textWidth(text, style), y + 8 * scale}, 2.5f * scale, withAlpha(accent, 0.8f));
}

Image helpScreen() {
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
    const std::string goal =
        "Drive the toy car through the room and finish the nine tasks of the mission menu. Every task gives points, and "
        "points buy time. The heart monitor at the bottom right beats faster as the time runs: after 600 seconds the "
        "game is lost. Every 125 seconds the cat's paw swipes at the car.";
    float y = 100 * scale;
    for (const std::string& line : wrapText(goal, w - 2 * margin, body)) {
        drawText(image, line, margin, y, body);
        y += 29 * scale;
    }

    const float top = y + 36 * scale;
    const float rowStep = 36 * scale;
    const float settingsX = w * 0.49f, extrasX = w * 0.74f;
    drawHeading(image, "Driving", margin, top, scale);
    for (size_t i = 0; i < drivingKeys.size(); ++i)
        drawKeyLine(image, drivingKeys[i], margin, top + (i + 1.3f) * rowStep, 104 * scale, settingsX - margin - 16 * scale, scale);

    drawHeading(image, "Settings", settingsX, top, scale);
    for (size_t i = 0; i < settingKeys.size(); ++i)
        drawKeyLine(image, settingKeys[i], settingsX, top + (i + 1.3f) * rowStep, 56 * scale, extrasX - settingsX - 16 * scale,
                    scale);

    drawHeading(image, "Extras", extrasX, top, scale);
    for (size_t i = 0; i < extraKeys.size(); ++i)
        drawKeyLine(image, extraKeys[i], extrasX, top + (i + 1.3f) * rowStep, 40 * scale, w - margin - extrasX, scale);

    TextStyle footer = labelText(19 * scale, FontFace::Sans, Align::Centre);
    footer.color = rgb(220, 220, 210);
    drawText(image, "In the close-ups: A / D turn the radio dial, W / S change the record's speed.", w / 2,
             h - 22 * scale, footer);
    return image;
}

}  // namespace

void writeHelpScreen(const std::filesystem::path& root) {
    saveTexture(root, std::string(menuFolder) + "Help_Screen.tga", helpScreen(), 1024, 512);
}
