// The cat's paw. The arm segments are designed in the paw's base frame (an
// arm reaching forward and down from above the camera) and moved into each
// segment's own frame with the inverse of its rest transform; toes and claws
// are designed directly in their own frames, pointing forward (-z) from their
// joints, so the animated turn about x curls them. Orange tabby fur, pink toe
// pads, pale claws. Depends on paw.h, the world part's painters and the image
// toolkit.
#include "tools/datagen/vehicles/paw.h"

#include <cmath>

#include "contract/model_files.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/world/painters.h"

namespace paw {

const std::vector<RestFrame>& restFrames() {
    static const std::vector<RestFrame> frames = {
        {{0.785, 11.703, 26.179}, {{'X', 8.188}, {'Z', -4.384}}},
        {{0.178, 5.719, 19.178}, {{'X', 3.807}, {'Y', 22.182}}},
        {{-0.507, 2.148, 16.709}, {{'X', -2.358}, {'Y', 3.1062}}},
        {{0.662, 1.008, 15.915}, {{'Y', -46.995}, {'Z', -11.434}}},
        {{0.543, 0.557, 15.907}, {{'X', 14}, {'Y', -46.995}, {'Z', -11.434}}},
        {{0.975, 1.123, 15.132}, {{'X', -12.522}, {'Z', 6.709}}},
        {{0.696, 0.595, 15.056}, {{'X', 23.382}, {'Y', -20.794}, {'Z', 6.828}}},
        {{0.11, 0.962, 14.816}, {{'X', -9.713}, {'Z', 0.947}}},
        {{0.004, 0.692, 14.816}, {{'X', 5}, {'Y', -0.947}, {'Z', 9.173}}},
        {{-0.657, 0.722, 14.827}, {{'Y', 12.309}, {'Z', 9.996}}},
        {{-0.814, 0.491, 14.871}, {{'X', 20}, {'Y', 12.309}, {'Z', 9.996}}},
        {{-1.395, 0.586, 15.93}, {{'Y', 16.147}, {'Z', 7.143}}},
        {{-1.395, 0.586, 15.93}, {{'X', 7}, {'Y', 16.147}, {'Z', 7.143}}},
    };
    return frames;
}

namespace {

Transform restTransform(const RestFrame& f) {
    Transform t = translation(f.translation);
    for (const RestFrame::Turn& turn : f.turns) {
        if (turn.axis == 'X')
            t = t * rotationX(turn.degrees);
        else if (turn.axis == 'Y')
            t = t * rotationY(turn.degrees);
        else
            t = t * rotationZ(turn.degrees);
    }
    return t;
}

// The inverse of a rotation-and-translation transform.
Transform inverseRigid(const Transform& t) {
    Transform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = t.m[j][i];
    r.offset = -r.linear(t.offset);
    return r;
}

// A frame whose z axis runs from a to b, centred between them.
Transform along(Vec3 a, Vec3 b) {
    const Vec3 z = normalised(b - a);
    Vec3 x = normalised(cross({0, 1, 0}, z));
    if (length(cross({0, 1, 0}, z)) < 1e-6) x = {1, 0, 0};
    const Vec3 y = cross(z, x);
    Transform t;
    for (int i = 0; i < 3; ++i) {
        const double col[3][3] = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
        for (int j = 0; j < 3; ++j) t.m[i][j] = col[i][j];
    }
    t.offset = (a + b) * 0.5;
    return t;
}

Painter fur(uint32_t seed, float stripes) {
    return [=](int w, int h) {
        Image img = makeImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
                // Tabby bands round the leg (along v), broken up by noise, over soft hair strokes.
                const float wob = valueNoise(u * 6, v * 3, seed) * 0.35f;
                const float band = 0.5f + 0.5f * std::sin((v * stripes + wob) * 2 * 3.14159f);
                const float hair = valueNoise(u * 90, v * 12, seed + 3);
                Color c = mix(rgb(236, 150, 62), rgb(176, 92, 30), std::pow(band, 4.0f) * 0.9f);
                c = scaled(c, 0.85f + 0.25f * hair);
                setPixel(img, x, y, c);
            }
        return img;
    };
}

Painter toeFur(uint32_t seed) {
    return [=](int w, int h) {
        Image img = fur(seed, 1.5f)(w, h);
        // The underside (the first third of the way round from the bottom) is a pink pad.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float v = 1.0f - static_cast<float>(y) / h;  // 0 at the bottom pole
                if (v < 0.32f) {
                    const float edge = std::clamp((0.32f - v) * 25.0f, 0.0f, 1.0f);
                    setPixel(img, x, y, mix(pixelAt(img, x, y), rgb(238, 150, 160), edge));
                }
            }
        return img;
    };
}

Painter claw(uint32_t seed) {
    return [=](int w, int h) {
        Image img = paint::solid(rgb(236, 230, 214), seed, 0.03f)(w, h);
        fillRect(img, {0, 0, float(w), h * 0.3f},
                 verticalGradient(rgb(200, 190, 175), rgb(236, 230, 214), 0, h * 0.3f));
        return img;
    };
}

Model segment(int index, Vec3 from, Vec3 to, Vec3 radii, Vec3 extraCentre, Vec3 extraRadii) {
    Model m;
    m.name = "paw segment " + std::to_string(index + 1);
    m.textureSize = 256;
    const int furM = m.use(paint::material("fur", fur(31 + index, 6.0f), 0, false));
    const Transform toLocal = inverseRigid(restTransform(restFrames()[index]));
    shapes::ellipsoid(m, toLocal * along(from, to), radii, 10, 16, furM);
    if (extraRadii.x > 0) shapes::ellipsoid(m, toLocal * translation(extraCentre), extraRadii, 8, 14, furM);
    return m;
}

Model toe(int number) {
    Model m;
    m.name = "toe " + std::to_string(number);
    m.textureSize = 128;
    const int skin = m.use(paint::material("toe", toeFur(41 + number), 0, false));
    // A bean pointing forward from the joint, a little flattened.
    const double size = number == 5 ? 0.7 : (number == 1 ? 0.85 : 0.95);
    shapes::ellipsoid(m, translation({0, -0.25, -1.05}), {size, size * 0.8, 1.35}, 8, 12, skin);
    return m;
}

Model nail() {
    Model m;
    m.name = "claw";
    m.textureSize = 64;
    const int c = m.use(paint::material("claw", claw(51), 0, false));
    // A hook out of the toe's tip: a cone pointing forward and down, bending
    // further down towards its point.
    const Transform root = translation({0, -0.15, -1.9}) * rotationX(-105);
    shapes::lathe(m, root, {{0.3, 0}, {0.24, 0.6}, {0.17, 1.1}}, 10, c, true);
    shapes::lathe(m, root * translation({0, 1.1, 0}) * rotationX(-25), {{0.17, 0}, {0.1, 0.6}, {0.0, 1.1}}, 10, c);
    return m;
}

}  // namespace

std::vector<PawPart> pawParts() {
    std::vector<PawPart> parts;
    const auto& f = restFrames();
    // The forearm comes from above and behind the camera down to the wrist,
    // the lower arm to the ankle of the paw, and the paw itself is a soft pad
    // in front of it that the toes grow out of.
    parts.push_back({names::pawMeshes[0], names::pawTextures[0],
                     segment(0, f[0].translation + Vec3{0.3, 4.0, 5.0}, f[1].translation, {2.7, 2.5, 8.2},
                             f[0].translation + Vec3{0.4, 1.5, 1.5}, {3.0, 2.8, 4.0})});
    parts.push_back({names::pawMeshes[1], names::pawTextures[1],
                     segment(1, f[1].translation, f[2].translation, {2.3, 2.1, 3.4}, {}, {})});
    parts.push_back({names::pawMeshes[2], names::pawTextures[2],
                     segment(2, f[2].translation + Vec3{0, 0.6, 0.8}, Vec3{-0.25, 0.7, 14.6}, {2.7, 1.7, 2.2},
                             Vec3{-0.2, 0.5, 15.9}, {2.5, 1.3, 1.8})});
    for (int k = 1; k <= 5; ++k) parts.push_back({names::pawMeshes[2 + k], names::pawTextures[2 + k], toe(k)});
    parts.push_back({names::clawMesh, names::pawTextures[12], nail()});
    for (int k = 1; k <= 4; ++k) parts.push_back({names::clawMesh, names::pawTextures[7 + k], nail()});
    return parts;
}

}  // namespace paw
