// Stencil shadow volumes (depth-pass): each frame the caster's lamp-facing
// triangles are extruded away from the lamp into a fresh display list, which
// the stencil pass draws twice (front faces count up, back faces down).
// Depends on the frame view, the view chain (gameplay/view_chain.h), the shadow
// matrices, the body tilt the car was last drawn with and OpenGL.
#include "render/shadow_volume.h"

#include <GL/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <iostream>

#include "gameplay/view_chain.h"
#include "render/car_model.h"
#include "render/draw_state.h"
#include "render/frame_path.h"
#include "render/lamp.h"
#include "render/matrix.h"
#include "render/render_local.h"
#include "render/renderer.h"

namespace {

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(float k, const Vec3& v) { return {k * v.x, k * v.y, k * v.z}; }
float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 vertex(const ShadowCaster& caster, int index) {
    const float* p = caster.positions + 3 * index;
    return {p[0], p[1], p[2]};
}

// Read from the caster at start-up so that the frame never allocates.
std::vector<ShadowQuad>& quadBuffer() {
    static std::vector<ShadowQuad> buffer;
    return buffer;
}

// An edge's end point by its bits, so that sorting is a strict order even
// where a coordinate is not a number.
using PointBits = std::array<uint32_t, 3>;

PointBits bitsOf(const Vec3& v) {
    return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
}

// A quad's edge without its direction, and which way the quad runs along it.
struct EdgeKey {
    PointBits low, high;
    bool forward;
    int quad;
};

// The pixels the volume can reach this frame: only there can the stencil
// count become non-zero.
ScreenRect volumeRect;

EyePoint toEye(const Matrix4& casterToEye, const Vec3& v) {
    const Vec4 e = transformPoint(casterToEye, {v.x, v.y, v.z, 1.0f});
    return {e.x, e.y, e.z};
}

ScreenRect quadsRect(const Matrix4& casterToEye, std::span<const ShadowQuad> quads) {
    ScreenBounds bounds = currentScreenBounds();
    for (const ShadowQuad& quad : quads) {
        const EyePoint corners[4] = {toEye(casterToEye, quad.corners[0]), toEye(casterToEye, quad.corners[1]),
                                     toEye(casterToEye, quad.corners[2]), toEye(casterToEye, quad.corners[3])};
        includePolygon(bounds, corners, 4);
    }
    return pixelRect(bounds);
}

void emitQuad(const ShadowQuad& quad) {
    // clang-format off
    glBegin(GL_QUADS);
        for (const Vec3& corner : quad.corners) glVertex3f(corner.x, corner.y, corner.z);
    glEnd();
    // clang-format on
}

}  // namespace

ShadowCaster& shadowCaster() {
    static ShadowCaster instance;
    return instance;
}

Mesh& shadowCasterMesh() {
    static Mesh mesh;
    return mesh;
}

std::vector<SceneObject>& carShadowCasters() {
    static std::vector<SceneObject> casters;
    return casters;
}

void readShadowCasterMesh() { shadowCasterMesh() = loadMesh(shadowCasterFile); }

ShadowCaster casterOf(const Mesh& mesh) {
    ShadowCaster caster;
    caster.positions = mesh.positions.get();
    caster.indices = mesh.indices.get();
    caster.indexCount = mesh.indices ? mesh.indexCount : 0;
    caster.vertexCount = mesh.positions ? mesh.positionCount / 3 : 0;
    return caster;
}

void loadCarShadowCasters() {
    std::vector<SceneObject>& casters = carShadowCasters();
    casters.clear();
    casters.emplace_back(shadowCasterFile, loadMesh(shadowCasterFile), 0, std::array<double, 3>{0, 0, 0}, false);
    std::cout << "extended object loaded ..." << std::endl;
    std::cout << "numFaceVerts: " << casters.back().mesh.indexCount << std::endl;
}

void loadShadowCaster() {
    ShadowCaster& caster = shadowCaster();
    caster = casterOf(shadowCasterMesh());
    quadBuffer().assign(static_cast<size_t>(caster.indexCount / 3) * 3, ShadowQuad{});
    std::cout << "shadow object loaded ..." << std::endl;
    std::cout << "numFaceVerts: " << caster.indexCount << std::endl;
}

bool facesLamp(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& lamp) {
    const Vec3 n = cross(p1 - p0, p2 - p0);
    const float nLength = std::sqrt(dot(n, n));
    if (!(nLength > 0.0f)) return false;
    const Vec3 centroid = (1.0f / 3.0f) * (p0 + p1 + p2);
    const Vec3 d = centroid - lamp;
    const float dLength = std::sqrt(dot(d, d));
    if (!(dLength > 0.0f)) return false;
    return dot((1.0f / nLength) * n, (1.0f / dLength) * d) < 0.0f;
}

int shadowQuads(const ShadowCaster& caster, const Vec3& lamp, float extrusion, std::span<ShadowQuad> out) {
    if (!caster.positions || !caster.indices) return 0;
    auto extrude = [&](const Vec3& v) { return lamp + extrusion * (v - lamp); };
    int written = 0;
    const int triangles = caster.indexCount / 3;
    for (int t = 0; t < triangles; ++t) {
        // Indices are read as signed; one outside the mesh names no vertex.
        const int i0 = caster.indices[3 * t], i1 = caster.indices[3 * t + 1], i2 = caster.indices[3 * t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= caster.vertexCount || i1 >= caster.vertexCount ||
            i2 >= caster.vertexCount)
            continue;
        const Vec3 p0 = vertex(caster, i0), p1 = vertex(caster, i1), p2 = vertex(caster, i2);
        if (!facesLamp(p0, p1, p2, lamp)) continue;
        if (written + 3 > static_cast<int>(out.size())) break;
        // Every edge of a lamp-facing triangle is extruded; an edge shared by two
        // of them gives two quads of opposite winding, which cancel in the stencil.
        out[written++] = {{p0, extrude(p0), extrude(p1), p1}};
        out[written++] = {{p1, extrude(p1), extrude(p2), p2}};
        out[written++] = {{p2, extrude(p2), extrude(p0), p0}};
    }
    return written;
}

void opengl::buildShadowVolume(const FrameView& frame) {
    const GameState& g = frame.game;
    const CameraState& cam = g.camera;
    ShadowCaster& caster = shadowCaster();

    // The same chains drawCar issues, so the volume sits exactly on the car.
    const Matrix4 casterToEye = chainMatrix(carModelChain(cam, g.car.bodyTilt));
    Matrix4 worldToCar = chainMatrix(worldPlacement(g.car));
    accumulate(worldToCar, translation(0.0f, 0.0f, -(cam.zoom * cam.zoomScale)));
    const Vec4 lamp = transformPoint(worldToCar, {lampPosition[0], lampPosition[1], lampPosition[2], lampPosition[3]});

    if (caster.displayList != -1) glDeleteLists(static_cast<GLuint>(caster.displayList), 1);
    const GLuint list = glGenLists(1);
    caster.displayList = static_cast<int>(list);

    std::vector<ShadowQuad>& quads = quadBuffer();
    int count = shadowQuads(caster, {lamp.x, lamp.y, lamp.z}, shadowExtrusion, quads);
    // The quads of shared edges would fill large parts of the screen twice only
    // to cancel; the silhouette's alone give the same counts.
    if (!plainFramePath()) count = dropCancellingQuads(std::span<ShadowQuad>(quads.data(), static_cast<size_t>(count)));
    const std::array<float, 16> eye = columnMajor(casterToEye);
    volumeRect = quadsRect(casterToEye, std::span<const ShadowQuad>(quads.data(), static_cast<size_t>(count)));

    // Geometry only: the stencil pass and the wireframe view each set their
    // own state around it.
    // clang-format off
    glNewList(list, GL_COMPILE);
        glPushMatrix();
            glLoadIdentity();
            glMultMatrixf(eye.data());
            for (int i = 0; i < count; ++i) emitQuad(quads[i]);
        glPopMatrix();
    glEndList();
    // clang-format on
}

int dropCancellingQuads(std::span<ShadowQuad> quads) {
    // Sized once for the caster; the frame only sorts in place.
    static std::vector<EdgeKey> keys;
    static std::vector<char> dropped;
    keys.clear();
    dropped.assign(quads.size(), 0);
    for (size_t i = 0; i < quads.size(); ++i) {
        const PointBits from = bitsOf(quads[i].corners[0]), to = bitsOf(quads[i].corners[3]);
        const bool forward = from < to;
        keys.push_back({forward ? from : to, forward ? to : from, forward, static_cast<int>(i)});
    }
    std::sort(keys.begin(), keys.end(), [](const EdgeKey& a, const EdgeKey& b) {
        return std::tie(a.low, a.high, a.forward, a.quad) < std::tie(b.low, b.high, b.forward, b.quad);
    });
    auto sameCorners = [](const ShadowQuad& a, const ShadowQuad& b) {
        for (int k = 0; k < 4; ++k)
            if (bitsOf(a.corners[k]) != bitsOf(b.corners[3 - k])) return false;
        return true;
    };
    // Within one edge the quads running backwards come first: pair each with
    // a forward one of exactly the reversed corners.
    for (size_t begin = 0; begin < keys.size();) {
        size_t end = begin;
        while (end < keys.size() && keys[end].low == keys[begin].low && keys[end].high == keys[begin].high) ++end;
        size_t firstForward = begin;
        while (firstForward < end && !keys[firstForward].forward) ++firstForward;
        for (size_t b = begin; b < firstForward; ++b) {
            for (size_t f = firstForward; f < end; ++f) {
                const int back = keys[b].quad, front = keys[f].quad;
                if (dropped[front] || !sameCorners(quads[back], quads[front])) continue;
                dropped[back] = dropped[front] = 1;
                break;
            }
        }
        begin = end;
    }
    int kept = 0;
    for (size_t i = 0; i < quads.size(); ++i)
        if (!dropped[i]) quads[kept++] = quads[i];
    return kept;
}

ScreenRect shadowVolumeRect() { return volumeRect; }

void callShadowVolumeList() {
    const int list = shadowCaster().displayList;
    if (list != -1) glCallList(static_cast<GLuint>(list));
}

// Entered with colour writes off. Front faces that pass the depth test count
// up, back faces count down: what remains non-zero lies inside a volume.
void drawShadowVolumes() {
    DrawState volumes;
    volumes.depthWrites = false;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, ~0u);

    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    volumes.culling = Culling::BackFaces;
    setDrawState(volumes);
    callShadowVolumeList();

    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    volumes.culling = Culling::FrontFaces;
    setDrawState(volumes);
    callShadowVolumeList();

    // The stencil test stays on for the two scene passes that follow.
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}
