// Illustrations shared by the loading picture and the intro film: the toy
// beetle car seen from the side, the game's title lettering, and the child's
// room behind them. Depends on the image toolkit.
#pragma once

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"

// The car faces right. `ground` is the point on the floor under the middle of
// the car, `length` its length in pixels, `wheelTurn` the wheels' rotation in
// degrees (for rolling), `body` the paint colour.
void drawToyCar(Image& image, Point ground, float length, float wheelTurn, Color body);

// Only the two wheels of such a car, at a new turn: they lie on top of the
// rest, so a film can draw the car once and roll just its wheels.
void drawToyCarWheels(Image& image, Point ground, float length, float wheelTurn);

// "Roomdrive" in toy-block colours, centred on `centre` (the middle of the
// capitals), `height` the capital height in pixels. `reveal` (0 … 1) lets the
// letters pop in one after the other for the film; 1 shows all of them.
void drawTitleLogo(Image& image, Point centre, float height, float reveal = 1.0f);

// The room behind the car: papered wall, skirting board and a wooden floor
// from `floorY` down.
void drawRoomBackdrop(Image& image, float floorY);

// A soft shadow on the floor under a car of the given length.
void drawCarShadow(Image& image, Point ground, float length);
