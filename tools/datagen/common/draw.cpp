// Image toolkit: anti-aliased shapes from signed distances, gradients and noise.
// Depends on image.h.
#include "tools/datagen/common/draw.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns shape descriptions into blended pixels. The shape functions each hand a bounding box and a
// signed distance function to one shared rasteriser, which converts distance into coverage and
// asks the paint for the colour at that pixel; simpler shapes delegate to more general ones. Noise
// is a separate path: an integer hash gives per-cell values, which are either interpolated or used
// to rescale finished pixels. Nothing is kept between calls, so only the order of drawing matters:
// later shapes blend over earlier ones.
constexpr float pi = 3.14159265358979f;

// Fills every pixel of `bounds` (clipped to the image) whose signed distance is
// below half a pixel; the distance function takes the pixel centre.
template <typename Distance>
void fillShape(Image& image, Rect bounds, const Paint& paint, Distance distance) {
    // The box grows by a pixel because the soft edge reaches half a pixel outside the shape. The
    // upper limits are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0 - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0 - 1)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(bounds.x1 + 1)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(bounds.y1 + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // A pixel centre exactly on the edge gets coverage 0.5, one 0.2 outside gets 0.3, and
            // one half a pixel or more inside gets 1.
            const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) blendPixel(image, x, y, paintAt(paint, px, py), coverage);
        }
    }
}

float roundedRectDistance(Rect r, float radius, float px, float py) {
    const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
    const float hx = (r.x1 - r.x0) * 0.5f, hy = (r.y1 - r.y0) * 0.5f;
    // A radius above half the shorter side would make the inner box negative; a 10 by 4 rectangle
    // asked for radius 5 gets 2 and becomes a capsule. The rectangle must not be inverted, as
    // std::clamp needs an upper limit of at least 0.
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float qx = std::abs(px - cx) - (hx - radius);
    const float qy = std::abs(py - cy) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Outside the inner box the first term counts, inside it the second, which is negative. For a
    // 10 by 10 square with radius 2, the sharp corner (10, 10) gives hypot(2, 2) - 2 = 0.83, so it
    // stays unpainted.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float segmentDistance(Point a, Point b, float px, float py) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // Clamping the projection to the segment is what makes line ends round. A segment of zero
    // length is measured as its point a.
    const float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

Rect pointBounds(const std::vector<Point>& points, float margin) {
    // Starts inside out so that the first point sets all four sides. Callers must rule out an
    // empty list first.
    Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
           std::numeric_limits<float>::lowest()};
    for (const Point& p : points) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return {r.x0 - margin, r.y0 - margin, r.x1 + margin, r.y1 + margin};
}

// Each step is reversible in 32 bits, so different inputs never collide; 0 maps to 0.
uint32_t hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

}  // namespace

Paint verticalGradient(Color top, Color bottom, float y0, float y1) { return Paint(top, bottom, {0, y0}, {0, y1}); }

Paint horizontalGradient(Color left, Color right, float x0, float x1) { return Paint(left, right, {x0, 0}, {x1, 0}); }

Color paintAt(const Paint& paint, float x, float y) {
    const float dx = paint.end.x - paint.start.x;
    const float dy = paint.end.y - paint.start.y;
    const float len2 = dx * dx + dy * dy;
    // A solid paint has both points at the origin and returns here, which also avoids dividing by
    // zero.
    if (len2 <= 0.0f) return paint.from;
    // Running from y 10 to 30, y 15 gives 5 * 20 / 400 = 0.25; beyond the ends the end colours
    // continue.
    const float t = std::clamp(((x - paint.start.x) * dx + (y - paint.start.y) * dy) / len2, 0.0f, 1.0f);
    return mix(paint.from, paint.to, t);
}

void fill(Image& image, const Paint& paint) {
    fillRect(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, paint);
}

void fillRect(Image& image, Rect r, const Paint& paint) { fillRoundedRect(image, r, 0.0f, paint); }

void fillRoundedRect(Image& image, Rect r, float radius, const Paint& paint) {
    fillShape(image, r, paint, [&](float px, float py) { return roundedRectDistance(r, radius, px, py); });
}

void strokeRoundedRect(Image& image, Rect r, float radius, float width, const Paint& paint) {
    // The stroke is centred on the outline, half its width on either side, so the bounds grow by
    // h.
    const float h = width * 0.5f;
    fillShape(image, {r.x0 - h, r.y0 - h, r.x1 + h, r.y1 + h}, paint,
              [&](float px, float py) { return std::abs(roundedRectDistance(r, radius, px, py)) - h; });
}

void fillCircle(Image& image, Point c, float radius, const Paint& paint) {
    fillShape(image, {c.x - radius, c.y - radius, c.x + radius, c.y + radius}, paint,
              [&](float px, float py) { return std::hypot(px - c.x, py - c.y) - radius; });
}

void strokeCircle(Image& image, Point c, float radius, float width, const Paint& paint) {
    const float outer = radius + width * 0.5f;
    fillShape(image, {c.x - outer, c.y - outer, c.x + outer, c.y + outer}, paint,
              [&](float px, float py) { return std::abs(std::hypot(px - c.x, py - c.y) - radius) - width * 0.5f; });
}

void fillEllipse(Image& image, Point c, float rx, float ry, const Paint& paint) {
    fillShape(image, {c.x - rx, c.y - ry, c.x + rx, c.y + ry}, paint, [&](float px, float py) {
        // First-order distance: the implicit function over its gradient length,
        // exact enough within the one-pixel edge ramp.
        const float dx = px - c.x, dy = py - c.y;
        const float f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1.0f;
        const float gx = 2 * dx / (rx * rx), gy = 2 * dy / (ry * ry);
        const float g = std::hypot(gx, gy);
        // The gradient vanishes at the centre, where the smaller radius stands in as the depth.
        return g > 1e-6f ? f / g : -std::min(rx, ry);
    });
}

// toDeg must not be below fromDeg: an arc across 0 degrees is given as 300 to 420, since 300 to 60
// would draw only the two end dots.
void strokeArc(Image& image, Point c, float radius, float width, float fromDeg, float toDeg, const Paint& paint) {
    const float from = fromDeg * pi / 180.0f, to = toDeg * pi / 180.0f;
    const Point a{c.x + radius * std::cos(from), c.y + radius * std::sin(from)};
    const Point b{c.x + radius * std::cos(to), c.y + radius * std::sin(to)};
    const float outer = radius + width;
    fillShape(image, {c.x - outer, c.y - outer, c.x + outer, c.y + outer}, paint, [&](float px, float py) {
        // atan2 answers within half a turn of 0, so the angle is shifted by whole turns into the
        // one starting at `from`. For an arc from 270 to 450, a pixel at 45 becomes 405 and counts
        // as inside.
        float angle = std::atan2(py - c.y, px - c.x);
        while (angle < from) angle += 2 * pi;
        while (angle > from + 2 * pi) angle -= 2 * pi;
        // Beyond the sweep the distance to the nearer end point gives round caps.
        const float d = angle <= to ? std::abs(std::hypot(px - c.x, py - c.y) - radius)
                                    : std::min(std::hypot(px - a.x, py - a.y), std::hypot(px - b.x, py - b.y));
        return d - width * 0.5f;
    });
}

void drawLine(Image& image, Point a, Point b, float width, const Paint& paint) {
    drawPolyline(image, {a, b}, width, paint);
}

void drawPolyline(Image& image, const std::vector<Point>& points, float width, const Paint& paint, bool closed) {
    // Must come before the segment count, where size() - 1 would wrap around for an empty list.
    if (points.empty()) return;
    const float h = width * 0.5f;
    const size_t segments = closed ? points.size() : points.size() - 1;
    fillShape(image, pointBounds(points, h), paint, [&](float px, float py) {
        // A single open point has no segments and is drawn as a dot.
        float d = segments == 0 ? std::hypot(px - points[0].x, py - points[0].y) : std::numeric_limits<float>::max();
        for (size_t i = 0; i < segments; ++i)
            d = std::min(d, segmentDistance(points[i], points[(i + 1) % points.size()], px, py));
        return d - h;
    });
}

void fillPolygon(Image& image, const std::vector<Point>& points, const Paint& paint) {
    if (points.size() < 3) return;
    const size_t n = points.size();
    fillShape(image, pointBounds(points, 0), paint, [&](float px, float py) {
        int winding = 0;
        float d = std::numeric_limits<float>::max();
        for (size_t i = 0; i < n; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % n];
            d = std::min(d, segmentDistance(a, b, px, py));
            // Positive or negative according to the side of the edge the pixel lies on, so only
            // edges to its right are counted. The half-open height tests below count a vertex
            // level with the pixel once, not twice.
            const float side = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
            if (a.y <= py && b.y > py && side > 0) ++winding;
            if (a.y > py && b.y <= py && side < 0) --winding;
        }
        // For the square (0,0), (10,0), (10,10), (0,10), the pixel (5, 5) counts only the right
        // edge, giving winding 1 and a negative distance.
        return winding != 0 ? -d : d;
    });
}

std::vector<Point> smoothOutline(const std::vector<Point>& points, int perSegment) {
    std::vector<Point> out;
    const size_t n = points.size();
    if (n < 3) return points;
    for (size_t i = 0; i < n; ++i) {
        const Point& p0 = points[(i + n - 1) % n];
        const Point& p1 = points[i];
        const Point& p2 = points[(i + 1) % n];
        const Point& p3 = points[(i + 2) % n];
        // Stops short of t = 1 because the next pair starts with that point; four points at 12 per
        // segment give 48, with the first not repeated at the end.
        for (int s = 0; s < perSegment; ++s) {
            const float t = static_cast<float>(s) / perSegment, t2 = t * t, t3 = t2 * t;
            auto blend = [&](float a, float b, float c, float d) {
                // At t = 0 this is exactly b, so the curve passes through the given points. It can
                // bulge past them: 0, 10, 10, 0 gives 11.25 halfway.
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return out;
}

float hashNoise(int x, int y, uint32_t seed) {
    // Hashing y before combining it with x keeps the cells (x, y) and (y, x) from sharing a value.
    // The unsigned casts let negative cells wrap predictably.
    const uint32_t h =
        hash(static_cast<uint32_t>(x) * 0x9e3779b1U ^ hash(static_cast<uint32_t>(y) + seed * 0x85ebca6bU));
    // 24 bits fit a float exactly; both 0 and 1 can occur.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float valueNoise(float x, float y, uint32_t seed) {
    // Floor rather than truncation keeps negative coordinates continuous: -0.25 lies in cell -1 at
    // 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the fraction so the slope is zero at cell borders and no creases show; 0.25 becomes
    // 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float top = hashNoise(ix, iy, seed) + (hashNoise(ix + 1, iy, seed) - hashNoise(ix, iy, seed)) * tx;
    const float bottom =
        hashNoise(ix, iy + 1, seed) + (hashNoise(ix + 1, iy + 1, seed) - hashNoise(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

void addGrain(Image& image, float amount, uint32_t seed) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = pixelAt(image, x, y);
            // Noise is moved from 0…1 to -1…1, so amount 0.1 scales by 0.9 to 1.1. Anything drawn
            // afterwards has no grain.
            setPixel(image, x, y, scaled(c, 1.0f + (hashNoise(x, y, seed) * 2 - 1) * amount));
        }
}
