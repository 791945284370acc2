// Image toolkit, drawing: anti-aliased drawing primitives. Every shape is filled
// from its signed distance, so edges get a one-pixel soft ramp without
// supersampling. Coordinates are in pixels, x right and y down, pixel centres
// at +0.5. Depends on image.h.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/common/image.h"

struct Point {
    float x = 0, y = 0;
};

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
};

// What a shape is filled with: a solid colour, or a linear gradient running
// from colour `from` at point `start` to colour `to` at point `end`.
struct Paint {
    Color from;
    Color to;
    Point start;
    Point end;
    Paint(Color solid) : from(solid), to(solid) {}  // NOLINT: a colour is a paint
    Paint(Color from_, Color to_, Point start_, Point end_) : from(from_), to(to_), start(start_), end(end_) {}
};

Paint verticalGradient(Color top, Color bottom, float y0, float y1);
Paint horizontalGradient(Color left, Color right, float x0, float x1);
Color paintAt(const Paint& paint, float x, float y);

void fill(Image& image, const Paint& paint);
void fillRect(Image& image, Rect r, const Paint& paint);
void fillRoundedRect(Image& image, Rect r, float radius, const Paint& paint);
void strokeRoundedRect(Image& image, Rect r, float radius, float width, const Paint& paint);
void fillCircle(Image& image, Point centre, float radius, const Paint& paint);
void strokeCircle(Image& image, Point centre, float radius, float width, const Paint& paint);
void fillEllipse(Image& image, Point centre, float rx, float ry, const Paint& paint);
// Part of a ring between two angles (degrees, 0 = +x, growing clockwise on screen).
void strokeArc(Image& image, Point centre, float radius, float width, float fromDeg, float toDeg, const Paint& paint);
// A line of the given thickness with round ends.
void drawLine(Image& image, Point a, Point b, float width, const Paint& paint);
// Connected segments drawn as one shape (no darker joints); `closed` joins the ends.
void drawPolyline(Image& image, const std::vector<Point>& points, float width, const Paint& paint, bool closed = false);
// Non-zero winding fill of a simple or self-touching outline.
void fillPolygon(Image& image, const std::vector<Point>& points, const Paint& paint);

// A smooth closed curve through the given points (Catmull-Rom), as an outline
// with `perSegment` points between each pair.
std::vector<Point> smoothOutline(const std::vector<Point>& points, int perSegment = 12);

// Deterministic noise: hashNoise gives an independent value per integer cell,
// valueNoise a smooth one in 0…1 (cells of size 1; scale the coordinates).
float hashNoise(int x, int y, uint32_t seed);
float valueNoise(float x, float y, uint32_t seed);
// Multiplies the brightness of every pixel by 1 ± amount of fine grain.
void addGrain(Image& image, float amount, uint32_t seed);
