// Screen rectangles: see screen_rect.h.
#include "render/screen_rect.h"

#include <algorithm>
#include <cmath>

namespace {

struct ClipPoint {
    double x, y, z, w;
};

ClipPoint toClip(const std::array<float, 16>& p, const EyePoint& e) {
    // Column-major: element (row r, column c) at p[4 * c + r].
    return {p[0] * e.x + p[4] * e.y + p[8] * e.z + p[12], p[1] * e.x + p[5] * e.y + p[9] * e.z + p[13],
            p[2] * e.x + p[6] * e.y + p[10] * e.z + p[14], p[3] * e.x + p[7] * e.y + p[11] * e.z + p[15]};
}

// Signed distance to the near plane in clip space: inside where z >= -w.
double nearSide(const ClipPoint& c) { return c.z + c.w; }

// Interpolates in clip space, before the divide, so w is blended along with x, y and z: t = 0
// gives a and t = 1 gives b.
ClipPoint between(const ClipPoint& a, const ClipPoint& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)};
}

void includeClipPoint(ScreenBounds& bounds, const ClipPoint& c) {
    // Behind the near plane's cut the w of a perspective projection is at
    // least the near distance; a degenerate projection could still give 0.
    if (!(c.w > 0.0)) {
        // Such a point has no usable projection, so the bounds open to everything and pixelRect
        // later clamps them to the whole viewport. The negated test above also sends a w that is
        // not a number here.
        bounds.minX = bounds.minY = -1e300;
        bounds.maxX = bounds.maxY = 1e300;
        return;
    }
    const Viewport& v = bounds.viewport;
    // The divide gives -1 to 1 across the viewport: with v.x = 0, width 800 and c.x / c.w = 0.5, x
    // is 600.
    const double x = v.x + (c.x / c.w + 1.0) * 0.5 * v.width;
    const double y = v.y + (c.y / c.w + 1.0) * 0.5 * v.height;
    bounds.minX = std::min(bounds.minX, x);
    bounds.maxX = std::max(bounds.maxX, x);
    bounds.minY = std::min(bounds.minY, y);
    bounds.maxY = std::max(bounds.maxY, y);
}

}  // namespace

MeshBox meshBox(const float* positions, int floatCount) {
    MeshBox box;
    if (!positions) return box;
    // The count is of floats, not vertices, and an incomplete last triple is ignored: 7 floats
    // give two vertices.
    for (int i = 0; i + 2 < floatCount; i += 3) {
        for (int axis = 0; axis < 3; ++axis) {
            const float v = positions[i + axis];
            // The first vertex seeds both limits; otherwise the zeros they start with would pull
            // the origin into the box. present is therefore set only after all three axes are
            // done.
            if (!box.present || v < box.low[axis]) box.low[axis] = v;
            if (!box.present || v > box.high[axis]) box.high[axis] = v;
        }
        box.present = true;
    }
    return box;
}

EyePoint toEye(const std::array<float, 16>& m, float x, float y, float z) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

std::array<EyePoint, 8> boxCorners(const std::array<float, 16>& modelview, const MeshBox& box) {
    std::array<EyePoint, 8> corners;
    // Bits of c pick the side on each axis: corner 5 (binary 101) takes high x, low y and high z.
    for (int c = 0; c < 8; ++c)
        corners[c] = toEye(modelview, (c & 1) ? box.high[0] : box.low[0], (c & 2) ? box.high[1] : box.low[1],
                           (c & 4) ? box.high[2] : box.low[2]);
    return corners;
}

ScreenBounds screenBounds(const std::array<float, 16>& projection, const Viewport& viewport) {
    ScreenBounds bounds;
    bounds.projection = projection;
    bounds.viewport = viewport;
    return bounds;
}

// The part of the polygon in front of the near plane (one Sutherland-Hodgman
// step); only that part is rasterised.
void includePolygon(ScreenBounds& bounds, const EyePoint* corners, int count) {
    if (count <= 0) return;
    // Starting from the last corner makes the first step handle the polygon's closing edge.
    ClipPoint previous = toClip(bounds.projection, corners[count - 1]);
    for (int i = 0; i < count; ++i) {
        const ClipPoint current = toClip(bounds.projection, corners[i]);
        const double dp = nearSide(previous), dc = nearSide(current);
        // The two distances have opposite sides here, so the divisor cannot be zero: dp = 3 and dc
        // = -1 cut the edge at t = 0.75.
        if ((dp >= 0.0) != (dc >= 0.0)) includeClipPoint(bounds, between(previous, current, dp / (dp - dc)));
        if (dc >= 0.0) includeClipPoint(bounds, current);
        previous = current;
    }
}

bool includeVertices(ScreenBounds& bounds, const EyePoint* points, int count) {
    for (int i = 0; i < count; ++i)
        if (nearSide(toClip(bounds.projection, points[i])) < 0.0) return false;
    // A separate second loop, so that a vertex failing the test above leaves the bounds untouched.
    for (int i = 0; i < count; ++i) includeClipPoint(bounds, toClip(bounds.projection, points[i]));
    return true;
}

void includeBox(ScreenBounds& bounds, const std::array<EyePoint, 8>& c) {
    // Each face by its corners in order around it.
    constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    // Going face by face clips all the box's edges at the near plane. Edges shared by two faces
    // are included twice, which minimum and maximum absorb.
    for (const auto& face : faces) {
        const EyePoint quad[4] = {c[face[0]], c[face[1]], c[face[2]], c[face[3]]};
        includePolygon(bounds, quad, 4);
    }
}

ScreenRect pixelRect(const ScreenBounds& bounds) {
    if (bounds.minX > bounds.maxX || bounds.minY > bounds.maxY) return {};
    const Viewport& v = bounds.viewport;
    const ScreenRect whole = wholeViewport(v);
    // Clamped before the conversion, so far-off or infinite bounds stay in range.
    auto clampTo = [](double value, int low, int high) {
        // std::clamp needs low <= high, so the viewport's width and height must not be negative.
        return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    ScreenRect r;
    // With minX = 10.3 and maxX = 12.2 inside the viewport, x0 is 9 and x1 is 14, which covers
    // pixels 9 to 13.
    r.x0 = clampTo(std::floor(bounds.minX) - 1.0, whole.x0, whole.x1);
    r.y0 = clampTo(std::floor(bounds.minY) - 1.0, whole.y0, whole.y1);
    r.x1 = clampTo(std::ceil(bounds.maxX) + 1.0, whole.x0, whole.x1);
    r.y1 = clampTo(std::ceil(bounds.maxY) + 1.0, whole.y0, whole.y1);
    // Bounds wholly to one side clamp to the same edge and leave no width; they come back as the
    // all-zero rectangle.
    return r.empty() ? ScreenRect{} : r;
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    // Disjoint inputs cross over: 0 to 10 against 20 to 30 gives x0 = 20 and x1 = 10, which counts
    // as empty.
    ScreenRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.empty() ? ScreenRect{} : r;
}

ScreenRect wholeViewport(const Viewport& v) { return {v.x, v.y, v.x + v.width, v.y + v.height}; }
