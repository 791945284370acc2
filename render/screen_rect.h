// Screen rectangles that bound what a piece of geometry can touch: the
// window-coordinate box of polygons given in eye coordinates, clipped against
// the near plane so that geometry reaching behind the camera is bounded
// correctly. The frame uses them as scissor boxes, so that passes and buffer
// operations run only where they can change a pixel. Pure arithmetic on the
// projection matrix and viewport the caller reads from OpenGL.
#pragma once

#include <array>

// A box of whole pixels, x0 <= x < x1 and y0 <= y < y1, in window coordinates
// (origin at the lower left, as glScissor takes it).
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return empty() ? 0 : x1 - x0; }
    int height() const { return empty() ? 0 : y1 - y0; }
};

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// Collects polygons and gives the pixel box they can cover.
struct ScreenBounds {
    std::array<float, 16> projection{};  // column-major, as glGetFloatv returns it
    Viewport viewport;
    // Window coordinates seen so far; empty while minX > maxX.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

struct EyePoint {
    float x = 0, y = 0, z = 0;
};

// A mesh's bounding box in its own coordinates (none for a mesh without vertices).
struct MeshBox {
    bool present = false;
    std::array<float, 3> low{}, high{};
};

MeshBox meshBox(const float* positions, int floatCount);
// A point through a modelview (column-major, as glGetFloatv returns it).
EyePoint toEye(const std::array<float, 16>& modelview, float x, float y, float z);
// The box's corners through a modelview, in the order includeBox takes them.
std::array<EyePoint, 8> boxCorners(const std::array<float, 16>& modelview, const MeshBox& box);

ScreenBounds screenBounds(const std::array<float, 16>& projection, const Viewport& viewport);
// A convex polygon in eye coordinates (the modelview already applied).
void includePolygon(ScreenBounds& bounds, const EyePoint* corners, int count);
// Vertices in eye coordinates: every triangle made of them rasterises inside
// their projected box, provided they all lie in front of the near plane.
// Returns false, and takes none of them, when one does not.
bool includeVertices(ScreenBounds& bounds, const EyePoint* points, int count);
// A box given by its eight corners in eye coordinates, in the order of the
// bits of the corner index (bit 0 x, bit 1 y, bit 2 z of the box's own axes).
void includeBox(ScreenBounds& bounds, const std::array<EyePoint, 8>& corners);
// The whole pixels every rasterised fragment of the polygons lies in, widened
// by one pixel for rounding and cut to the viewport.
ScreenRect pixelRect(const ScreenBounds& bounds);

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b);
ScreenRect wholeViewport(const Viewport& viewport);
