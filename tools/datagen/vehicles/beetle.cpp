// The toy beetle: a rounded body lofted from a table of side and top
// profiles, fenders over the four wheels, bumpers and lamps; one wheel mesh
// shared by the four wheels; the glass over the windows; a coarse closed hull
// for the shadow. The body's texture is painted by asking the same surface
// function where each texel lies on the car, so windows, waist line and doors
// sit exactly where the mesh has them.
//
// Depends on beetle.h, the world part's model builder and painters, and the
// image toolkit.
#include "tools/datagen/vehicles/beetle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/world/painters.h"

namespace beetle {
namespace {

struct Key {
    double u, value;
};

// Smooth interpolation through the keys (cubic Hermite, tangents from the neighbours).
template <size_t N>
double profile(const Key (&keys)[N], double u) {
    if (u <= keys[0].u) return keys[0].value;
    if (u >= keys[N - 1].u) return keys[N - 1].value;
    size_t i = 0;
    while (keys[i + 1].u < u) ++i;
    auto slope = [&](size_t k) {
        if (k == 0) return (keys[1].value - keys[0].value) / (keys[1].u - keys[0].u);
        if (k == N - 1) return (keys[N - 1].value - keys[N - 2].value) / (keys[N - 1].u - keys[N - 2].u);
        return (keys[k + 1].value - keys[k - 1].value) / (keys[k + 1].u - keys[k - 1].u);
    };
    const double h = keys[i + 1].u - keys[i].u, t = (u - keys[i].u) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * keys[i].value + (t3 - 2 * t2 + t) * h * slope(i) +
           (-2 * t3 + 3 * t2) * keys[i + 1].value + (t3 - t2) * h * slope(i + 1);
}

constexpr Key topKeys[] = {{0, 2.9},    {0.04, 4.1}, {0.12, 5.3}, {0.22, 6.6}, {0.32, 7.7}, {0.45, 8.3}, {0.55, 8.2},
                           {0.63, 7.5}, {0.7, 5.9},  {0.78, 5.1}, {0.88, 4.6}, {0.96, 3.8}, {1.0, 2.9}};
constexpr Key bottomKeys[] = {{0, 1.6}, {0.06, 1.1}, {0.94, 1.1}, {1.0, 1.6}};
constexpr Key widthKeys[] = {{0, 1.5}, {0.06, 2.15}, {0.2, 2.42}, {0.5, 2.48}, {0.8, 2.42}, {0.94, 2.1}, {1.0, 1.5}};

double signedPower(double v, double p) { return v < 0 ? -std::pow(-v, p) : std::pow(v, p); }

// Cross-section corner in the section's own (-1..1) square.
Vec2 sectionPoint(double turn) {
    const double a = 2 * pi * turn;
    constexpr double roundness = 2.0 / 2.7;  // a little squarer than an ellipse
    return {signedPower(std::cos(a), roundness), signedPower(std::sin(a), roundness)};
}

int quadOfTurn(int j, int n) { return j % n; }

}  // namespace

double beltHeight(double u) { return u > 0.25 && u < 0.75 ? 5.3 : profile(topKeys, u) + 1.0; }

Vec3 bodyPoint(double u, double turn) {
    const double top = profile(topKeys, u), bottom = profile(bottomKeys, u), half = profile(widthKeys, u);
    const Vec2 q = sectionPoint(turn);
    const double mid = (top + bottom) / 2, halfHeight = (top - bottom) / 2;
    // The roof is narrower than the waist: a rounded cabin on a wider body.
    const double taper = 1.0 - 0.3 * std::pow(std::max(0.0, q.y), 3.0);
    return {centreX + half * q.x * taper, mid + halfHeight * q.y, rearZ + (frontZ - rearZ) * u};
}

bool isWindow(double u, double turn) {
    const Vec3 p = bodyPoint(u, turn);
    const double side = std::abs(p.x - centreX);
    if (p.y < beltHeight(u) + 0.15) return false;
    const bool sideWindow = u > 0.33 && u < 0.64 && side > 1.3 && std::abs(u - 0.49) > 0.012;
    const bool windscreen = u > 0.645 && u < 0.705 && side < 1.75;
    const bool rearWindow = u > 0.27 && u < 0.35 && side < 1.1 && p.y > 6.0;
    return sideWindow || windscreen || rearWindow;
}

namespace {

constexpr int bodyRings = 40;
constexpr int bodySides = 48;

// The body's skin as one patch: s is the turn round the body, t runs along it,
// both from 0 to 1, so the painter can find each texel on the car.
Patch skinPatch(int material, double push, bool windowsOnly) {
    Patch p;
    p.material = material;
    p.sExtent = 1;
    p.tExtent = 1;
    for (int i = 0; i <= bodyRings; ++i) {
        const double u = static_cast<double>(i) / bodyRings;
        for (int j = 0; j <= bodySides; ++j) {
            const double turn = static_cast<double>(j) / bodySides;
            Vec3 q = bodyPoint(u, turn);
            if (push != 0) {
                const Vec3 axis{centreX, 4.2, q.z};
                q = q + normalised(q - axis) * push;
            }
            p.vertices.push_back({q, turn, u});
        }
    }
    const int row = bodySides + 1;
    for (int i = 0; i < bodyRings; ++i)
        for (int j = 0; j < bodySides; ++j) {
            if (windowsOnly) {
                const double u = (i + 0.5) / bodyRings, turn = (j + 0.5) / bodySides;
                if (!isWindow(u, turn)) continue;
            }
            const int a = i * row + quadOfTurn(j, row), b = a + 1, d = a + row, c = d + 1;
            p.triangles.insert(p.triangles.end(), {a, c, b, a, d, c});
        }
    return p;
}

// The skin is one tube with one parametric orientation: look at a quad on
// the right side half way along and turn every triangle if that one faces in.
void faceOutward(Patch& p) {
    const int row = bodySides + 1;
    const int a = (bodyRings / 2) * row, b = a + 1, d = a + row;
    const Vec3 n =
        cross(p.vertices[b].position - p.vertices[a].position, p.vertices[d].position - p.vertices[a].position);
    // The first triangle of every quad is (a, c, b): compare its winding with (a, b, d)'s.
    const Vec3 first =
        cross(p.vertices[d + 1].position - p.vertices[a].position, p.vertices[b].position - p.vertices[a].position);
    const bool quadFacesOut = dot(n, Vec3{1, 0, 0}) > 0;
    const bool firstAgrees = dot(first, n) > 0;
    if (quadFacesOut != firstAgrees)
        for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) std::swap(p.triangles[i + 1], p.triangles[i + 2]);
}

Painter bodyPainter(Color paintColour, uint32_t seed) {
    return [=](int w, int h) {
        Image image = makeImage(w, h);
        const Color chrome = rgb(215, 220, 228), glass = rgb(28, 38, 55), seam = scaled(paintColour, 0.55f);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const double turn = (px + 0.5) / w, u = 1.0 - (py + 0.5) / h;
                const Vec3 p = bodyPoint(u, turn);
                const double side = std::abs(p.x - centreX);
                Color c = paintColour;
                // Paint: lighter on top, a little darker low down, a fine mottle.
                c = scaled(c, static_cast<float>(0.82 + 0.2 * std::clamp((p.y - 1.0) / 7.0, 0.0, 1.0)));
                c = scaled(c, 1.0f + (hashNoise(px / 3, py / 3, seed) - 0.5f) * 0.04f);
                if (isWindow(u, turn)) {
                    const float sheen =
                        static_cast<float>(std::exp(-std::pow((turn * 7.0 - std::floor(turn * 7.0) - 0.35) * 5, 2)));
                    c = mix(glass, rgb(120, 140, 170), 0.35f * sheen);
                } else if (std::abs(p.y - beltHeight(u)) < 0.07 && u > 0.28 && u < 0.72) {
                    c = chrome;
                } else if (p.y < 1.35) {
                    c = rgb(40, 40, 44);  // the floor pan
                }
                // Doors: outlined on both sides, with a chrome handle.
                const bool doorSide = side > 2.0 && p.y > 1.4 && p.y < beltHeight(u);
                if (doorSide && (std::abs(u - 0.395) < 0.004 || std::abs(u - 0.585) < 0.004)) c = seam;
                if (doorSide && u > 0.43 && u < 0.455 && std::abs(p.y - 4.7) < 0.12) c = chrome;
                // The bonnet's ridge and the engine lid's vents.
                if (u > 0.72 && u < 0.97 && side < 0.06 && p.y > 3.5) c = chrome;
                if (u > 0.06 && u < 0.11 && side < 0.9 && p.y > 3.5 && std::fmod(u * 400, 4) < 1.6) c = seam;
                // Number plates front and back.
                if ((u < 0.035 || u > 0.965) && side < 1.0 && p.y > 2.0 && p.y < 2.9) {
                    c = rgb(245, 245, 240);
                    if (side < 0.8 && std::abs(p.y - 2.45) < 0.18 && std::fmod(side * 10, 2.2) < 1.2)
                        c = rgb(30, 30, 30);
                }
                setPixel(image, px, py, c);
            }
        return image;
    };
}

void halfEllipsoid(Model& m, Vec3 centre, Vec3 radii, int material, int capMaterial) {
    std::vector<Vec2> arc;
    for (int k = 0; k <= 8; ++k) {
        const double theta = pi / 2 * k / 8;  // from the rim up to the top
        arc.push_back({std::cos(theta), std::sin(theta)});
    }
    shapes::lathe(m, translation(centre) * scaling(radii.x, radii.y, radii.z), arc, 20, material, true, false,
                  capMaterial);
}

}  // namespace

Model bodyModel(Color paintColour, const char* variant) {
    Model m;
    m.name = std::string("beetle body ") + variant;
    m.textureSize = 1024;
    Material body = paint::picture("body", bodyPainter(paintColour, 3), 1.0, false);
    body.span = 3;  // most of the texture: the car is always in view
    const int skin = m.use(body);
    const int chrome = m.use(paint::material("chrome", paint::chrome(5), 0, false));
    const int lamp = m.use(paint::material("lamp", paint::solid(rgb(255, 246, 200), 7, 0.02f), 0, false));
    const int tail = m.use(paint::material("tail", paint::solid(rgb(220, 40, 30), 9, 0.03f), 0, false));
    const int black = m.use(paint::material("black", paint::solid(rgb(35, 35, 38), 11, 0.02f), 0, false));
    const int fender = m.use(paint::material("fender", paint::solid(scaled(paintColour, 0.95f), 13, 0.02f), 0, false));

    Patch skin_ = skinPatch(skin, 0, false);
    faceOutward(skin_);
    m.patches.push_back(skin_);
    // The two ends of the loft are closed with a fan round their middle.
    for (int end = 0; end < 2; ++end) {
        const double u = end;
        Patch cap;
        cap.material = skin;
        cap.vertices.push_back({bodyPoint(u, 0) * 0.5 + bodyPoint(u, 0.5) * 0.5, 0.5, u});
        for (int j = 0; j <= bodySides; ++j) {
            const double turn = static_cast<double>(j) / bodySides;
            cap.vertices.push_back({bodyPoint(u, turn), turn, u});
        }
        const Vec3 outward{0, 0, end == 0 ? 1.0 : -1.0};
        for (int j = 1; j <= bodySides; ++j) {
            const Vec3 a = cap.vertices[0].position, b = cap.vertices[j].position, c = cap.vertices[j + 1].position;
            if (dot(cross(b - a, c - a), outward) >= 0)
                cap.triangles.insert(cap.triangles.end(), {0, j, j + 1});
            else
                cap.triangles.insert(cap.triangles.end(), {0, j + 1, j});
        }
        m.patches.push_back(cap);
    }
    // Fenders over the wheels, slightly wider than the tyres.
    for (double wx : {0.0, trackWidth})
        for (double wz : {0.0, -wheelBase})
            halfEllipsoid(m, {wx + (wx < 1 ? 0.05 : -0.05), 1.35, wz}, {1.05, 1.75, 2.45}, fender, black);
    // Running boards between the fenders.
    for (double wx : {0.0, trackWidth})
        shapes::box(m, {}, {wx - 0.45, 1.0, -7.3}, {wx + 0.45, 1.3, -2.3}, shapes::sameOnAllFaces(black));
    // Bumpers.
    shapes::box(m, {}, {0.3, 1.45, rearZ - 0.4}, {trackWidth - 0.3, 1.9, rearZ + 0.25}, shapes::sameOnAllFaces(chrome));
    shapes::box(m, {}, {0.3, 1.45, frontZ - 0.25}, {trackWidth - 0.3, 1.9, frontZ + 0.4},
                shapes::sameOnAllFaces(chrome));
    // Headlamps on the front fenders, tail lamps on the rear ones.
    for (double wx : {0.2, trackWidth - 0.2}) {
        shapes::ellipsoid(m, translation({wx, 2.85, -wheelBase - 1.35}), {0.62, 0.62, 0.5}, 6, 12, chrome);
        shapes::ellipsoid(m, translation({wx, 2.85, -wheelBase - 1.72}), {0.48, 0.48, 0.2}, 4, 12, lamp);
        shapes::ellipsoid(m, translation({wx + (wx < 1 ? 0.1 : -0.1), 2.55, 1.75}), {0.3, 0.55, 0.3}, 5, 10, tail);
    }
    return m;
}

Model wheelModel(int wheel) {
    Model m;
    static const char* names[4] = {"front-left wheel", "front-right wheel", "rear-left wheel", "rear-right wheel"};
    m.name = names[wheel];
    m.textureSize = 256;
    const int tyre = m.use(paint::material("tyre", paint::rubber(17), 0, false));
    // Hubcaps: chrome with a ring in a colour of its own, so the four wheels
    // (which the game textures separately) can be told apart when they spin.
    static const Color rings[4] = {rgb(200, 40, 40), rgb(40, 90, 200), rgb(230, 170, 30), rgb(40, 150, 80)};
    const Color ring = rings[wheel];
    const int cap = m.use(paint::picture(
        "hubcap",
        [ring](int w, int h) {
            Image img = paint::chrome(21)(w, h);
            // x runs round the cap, y from the rim (bottom) to the centre (top).
            fillRect(img, {0, h * 0.55f, float(w), h * 0.66f}, ring);
            for (int k = 0; k < 5; ++k) {
                const float x = w * (k + 0.5f) / 5;
                fillRoundedRect(img, {x - w * 0.03f, h * 0.3f, x + w * 0.03f, h * 0.45f}, 2, rgb(90, 95, 105));
            }
            fillRect(img, {0, h * 0.9f, float(w), float(h)}, rgb(250, 250, 255));
            return img;
        },
        1.0, false));
    const Transform axle = rotationZ(-90);  // the lathe's axis (y) becomes the axle (x)
    const double r = wheelRadius;
    shapes::lathe(
        m, axle,
        {{0.95, -0.64}, {1.05, -0.66}, {1.18, -0.6}, {r, -0.48}, {r, 0.48}, {1.18, 0.6}, {1.05, 0.66}, {0.95, 0.64}},
        24, tyre);
    shapes::lathe(m, axle, {{0.0, -0.8}, {0.4, -0.78}, {0.8, -0.7}, {0.95, -0.64}}, 24, cap);
    shapes::lathe(m, axle, {{0.95, 0.64}, {0.8, 0.7}, {0.4, 0.78}, {0.0, 0.8}}, 24, cap);
    return m;
}

Model glassModel() {
    Model m;
    m.name = "beetle glass";
    m.textureSize = 128;
    const int glass = m.use(paint::picture(
        "glass",
        [](int w, int h) {
            Image img = paint::glass(rgb(150, 185, 215), 0.45f, 23)(w, h);
            return img;
        },
        1.0, false));
    Patch p = skinPatch(glass, 0.035, true);
    faceOutward(p);
    m.patches.push_back(p);
    return m;
}

void shadowCaster(std::vector<Vec3>& vertices, std::vector<int>& triangles) {
    // Eight rings of eight points and two caps: closed, every face outward.
    constexpr int rings = 8, sides = 8;
    std::vector<std::vector<Vec3>> loop;
    for (int i = 0; i < rings; ++i) {
        const double u = 0.02 + 0.96 * i / (rings - 1);
        std::vector<Vec3> ring;
        for (int j = 0; j < sides; ++j) ring.push_back(bodyPoint(u, (j + 0.5) / sides));
        loop.push_back(ring);
    }
    Model m;
    m.use(paint::material("hull", paint::solid(rgb(0, 0, 0), 1), 0, false));
    shapes::loft(m, {}, loop, 0, true);
    const Patch& p = m.patches.front();
    // The loft repeats each ring's first point at its end; merge equal points
    // so the hull's edges are shared as the shadow's silhouette test expects.
    vertices.clear();
    triangles.clear();
    std::vector<int> slot;
    for (const PatchVertex& v : p.vertices) {
        int found = -1;
        for (size_t k = 0; k < vertices.size(); ++k)
            if (length(vertices[k] - v.position) < 1e-9) found = static_cast<int>(k);
        if (found < 0) {
            vertices.push_back(v.position);
            found = static_cast<int>(vertices.size() - 1);
        }
        slot.push_back(found);
    }
    for (int i : p.triangles) triangles.push_back(slot[i]);
}

}  // namespace beetle
