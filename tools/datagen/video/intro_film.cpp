// The intro film, frame by frame: a fade in on the room, the car rolling in
// from the left and braking in the middle, the title letters popping up one
// after another, the tagline, and a fade to black that leads into the
// loading picture. Depends on the image toolkit and hud/artwork.h.
#include "tools/datagen/video/intro_film.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/hud/artwork.h"

namespace {

constexpr float pi = 3.14159265f;

float ramp(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

Image introBackdrop() {
    Image image = makeImage(introWidth, introHeight, rgb(0, 0, 0));
    drawRoomBackdrop(image, introHeight * 0.66f);
    return image;
}

Image introFrame(int index, const Image& backdrop) {
    const float t = static_cast<float>(index) / introFramesPerSecond;
    const float w = introWidth, h = introHeight;
    Image frame = backdrop;

    // The car brakes to a stop in the middle; its wheels turn with the distance.
    const float length = w * 0.42f;
    const float drive = easeOut(ramp(t, 0.0f, 2.0f));
    const float startX = -length * 0.7f, stopX = w * 0.5f;
    const float x = startX + (stopX - startX) * drive;
    const float wheelRadius = length * 0.09f;
    const float wheelTurn = (x - startX) / wheelRadius * 180.0f / pi;
    const float bob = std::sin(t * 19.0f) * (1 - drive) * h * 0.004f;
    drawCarShadow(frame, {x, h * 0.86f}, length);
    // The car is drawn once into a sprite; each frame places it and rolls its wheels.
    static const Image car = [length] {
        Image sprite = makeImage(static_cast<int>(length * 1.1f), static_cast<int>(length * 0.6f));
        drawToyCar(sprite, {sprite.width * 0.5f, sprite.height - 2.0f}, length, 0, rgb(220, 45, 40));
        return sprite;
    }();
    const int left = static_cast<int>(std::lround(x - car.width * 0.5f));
    const int top = static_cast<int>(std::lround(h * 0.86f + bob - (car.height - 2.0f)));
    drawImage(frame, car, left, top);
    drawToyCarWheels(frame, {left + car.width * 0.5f, top + car.height - 2.0f}, length, wheelTurn);

    drawTitleLogo(frame, {w * 0.5f, h * 0.24f}, h * 0.15f, ramp(t, 1.2f, 2.4f));

    const float tagline = ramp(t, 2.4f, 2.9f);
    if (tagline > 0) {
        // The tagline's outline is drawn once; the frames only fade it in.
        static const Image line = [] {
            Image layer = makeImage(introWidth, static_cast<int>(introHeight * 0.08f));
            TextStyle style;
            style.face = FontFace::SansBold;
            style.size = introHeight * 0.04f;
            style.color = rgb(255, 255, 255);
            style.outline = rgb(120, 70, 30);
            style.outlineWidth = 2;
            style.align = Align::Centre;
            drawText(layer, "a toy car in a child's room", introWidth * 0.5f, layer.height * 0.7f, style);
            return layer;
        }();
        Image faded = line;
        fadeImage(faded, tagline);
        drawImage(frame, faded, 0, static_cast<int>(h * 0.4f - line.height * 0.7f));
    }

    // Fade in from black and out to black again.
    const float light = std::min(ramp(t, 0.0f, 0.4f), 1 - ramp(t, 3.4f, 3.96f));
    if (light < 1) fill(frame, rgb(0, 0, 0, 1 - light));
    return frame;
}
