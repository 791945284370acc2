// The cat's paw: loading its thirteen parts and textures, and drawing the
// four-step motion trail through the accumulation buffer. Depends on the frame
// view (paw event and camera), the model texture set, the materials, asset
// loading and OpenGL.
#include "render/paw_model.h"

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "contract/model_files.h"
#include "gameplay/game_records.h"
#include "render/car_model.h"
#include "render/frame_path.h"
#include "render/materials.h"
#include "render/render_local.h"
#include "render/renderer.h"

namespace {

// In slot order: segments 11-13, toes 14-18, claws 19-23.
constexpr ModelTextureFile pawTextureFiles[] = {
    {11, names::pawTextures[0], "Error reading pfote01 texture."},
    {12, names::pawTextures[1], "Error reading pfote02 texture."},
    {13, names::pawTextures[2], "Error reading pfote03 texture."},
    {14, names::pawTextures[3], "Error reading toe01 texture."},
    {15, names::pawTextures[4], "Error reading toe02 texture."},
    {16, names::pawTextures[5], "Error reading toe03 texture."},
    {17, names::pawTextures[6], "Error reading toe04 texture."},
    {18, names::pawTextures[7], "Error reading toe05 texture."},
    {19, names::pawTextures[8], "Error reading nail01 texture."},
    {20, names::pawTextures[9], "Error reading nail02 texture."},
    {21, names::pawTextures[10], "Error reading nail03 texture."},
    {22, names::pawTextures[11], "Error reading nail04 texture."},
    {23, names::pawTextures[12], "Error reading nail05 texture."},
};

constexpr const auto& pawMeshFiles = names::pawMeshes;
constexpr const char* clawMeshFile = names::clawMesh;

enum class Angle { Segment1, Segment2, Segment3, Toe, Claw };

struct AxisAngle {
    char axis;  // 'X', 'Y' or 'Z'
    float degrees;
};

// A joint's rest transform: translation, then its rotations in order; the
// animated rotation about x follows.
struct PawJoint {
    int part;
    std::array<float, 3> rest;
    std::array<AxisAngle, 3> rotations;
    int rotationCount;
    Angle angle;
};

constexpr PawJoint segmentJoints[3] = {
    {Segment1, {0.785f, 11.703f, 26.179f}, {{{'X', 8.188f}, {'Z', -4.384f}}}, 2, Angle::Segment1},
    {Segment2, {0.178f, 5.719f, 19.178f}, {{{'X', 3.807f}, {'Y', 22.182f}}}, 2, Angle::Segment2},
    {Segment3, {-0.507f, 2.148f, 16.709f}, {{{'X', -2.358f}, {'Y', 3.1062f}}}, 2, Angle::Segment3},
};

// Toes 5 down to 1, each with its claw, in drawing order.
struct ToeAndClaw {
    PawJoint toe, claw;
};

constexpr ToeAndClaw toeJoints[5] = {
    {{Toe1 + 4, {0.662f, 1.008f, 15.915f}, {{{'Y', -46.995f}, {'Z', -11.434f}}}, 2, Angle::Toe},
     {Claw1 + 4, {0.543f, 0.557f, 15.907f}, {{{'X', 14.0f}, {'Y', -46.995f}, {'Z', -11.434f}}}, 3, Angle::Claw}},
    {{Toe1 + 3, {0.975f, 1.123f, 15.132f}, {{{'X', -12.522f}, {'Z', 6.709f}}}, 2, Angle::Toe},
     {Claw1 + 3, {0.696f, 0.595f, 15.056f}, {{{'X', 23.382f}, {'Y', -20.794f}, {'Z', 6.828f}}}, 3, Angle::Claw}},
    {{Toe1 + 2, {0.11f, 0.962f, 14.816f}, {{{'X', -9.713f}, {'Z', 0.947f}}}, 2, Angle::Toe},
     {Claw1 + 2, {0.004f, 0.692f, 14.816f}, {{{'X', 5.0f}, {'Y', -0.947f}, {'Z', 9.173f}}}, 3, Angle::Claw}},
    {{Toe1 + 1, {-0.657f, 0.722f, 14.827f}, {{{'Y', 12.309f}, {'Z', 9.996f}}}, 2, Angle::Toe},
     {Claw1 + 1, {-0.814f, 0.491f, 14.871f}, {{{'X', 20.0f}, {'Y', 12.309f}, {'Z', 9.996f}}}, 3, Angle::Claw}},
    {{Toe1 + 0, {-1.395f, 0.586f, 15.93f}, {{{'Y', 16.147f}, {'Z', 7.143f}}}, 2, Angle::Toe},
     {Claw1 + 0, {-1.395f, 0.586f, 15.93f}, {{{'X', 7.0f}, {'Y', 16.147f}, {'Z', 7.143f}}}, 3, Angle::Claw}},
};

void rotateAbout(char axis, float degrees) {
    glRotatef(degrees, axis == 'X' ? 1.0f : 0.0f, axis == 'Y' ? 1.0f : 0.0f, axis == 'Z' ? 1.0f : 0.0f);
}

double animatedAngle(const PawAngles& angles, Angle which) {
    switch (which) {
    case Angle::Segment1: return angles.segment1;
    case Angle::Segment2: return angles.segment2;
    case Angle::Segment3: return angles.segment3;
    case Angle::Toe: return angles.toe;
    case Angle::Claw: break;
    }
    return angles.claw;
}

// Into the joint's frame: its rest transform, then its animated rotation.
void enterJoint(const PawJoint& joint, const PawAngles& angles) {
    glTranslatef(joint.rest[0], joint.rest[1], joint.rest[2]);
    for (int i = 0; i < joint.rotationCount; ++i) rotateAbout(joint.rotations[i].axis, joint.rotations[i].degrees);
    glRotatef(static_cast<float>(animatedAngle(angles, joint.angle)), 1, 0, 0);
}

// A child starts from its parent's animated frame with the parent's rest
// transform taken back out (rotations in reverse order, then the translation).
void leaveRest(const PawJoint& joint) {
    for (int i = joint.rotationCount - 1; i >= 0; --i)
        rotateAbout(joint.rotations[i].axis, -joint.rotations[i].degrees);
    glTranslatef(-joint.rest[0], -joint.rest[1], -joint.rest[2]);
}

// Every copy after the first is drawn translucent and over everything.
DrawState fadedCopy(DrawState state) {
    state.depthTest = false;
    state.blending = Blending::Over;
    state.depthWrites = false;
    return state;
}

// Walks the hierarchy with the joints' transforms on the modelview: `atFirst`
// runs once the first segment's transforms are on (before anything is drawn),
// `visit` at every part, in drawing order.
template <class AtFirst, class Visit>
void walkPawHierarchy(const PawAngles& angles, AtFirst&& atFirst, Visit&& visit) {
    enterJoint(segmentJoints[0], angles);
    atFirst();
    visit(Segment1);
    for (int s = 1; s < 3; ++s) {
        leaveRest(segmentJoints[s - 1]);
        enterJoint(segmentJoints[s], angles);
        visit(segmentJoints[s].part);
    }
    for (const ToeAndClaw& pair : toeJoints) {
        // clang-format off
        glPushMatrix();
            leaveRest(segmentJoints[2]);
            enterJoint(pair.toe, angles);
            visit(pair.toe.part);
            glPushMatrix();
                leaveRest(pair.toe);
                enterJoint(pair.claw, angles);
                visit(pair.claw.part);
            glPopMatrix();
        glPopMatrix();
        // clang-format on
    }
}

void drawPawHierarchy(const PawModel& model, const PawAngles& angles, int step, const DrawState& state) {
    walkPawHierarchy(
        angles,
        [step] {
            if (step > 0) setFadeMaterial(pawTrailAlpha(step));
        },
        [&](int part) { drawModelPart(model.parts[part], model.parts[part].texture(), state); });
}

// Each part's box in its own coordinates, taken once after loading.
std::array<MeshBox, PawPartCount> partBoxes;

// The part's vertices where they all lie in front of the camera (a tight box),
// else its bounding box cut at the near plane.
void includePart(ScreenBounds& bounds, const Mesh& mesh, const MeshBox& box) {
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    static std::vector<EyePoint> eye;
    eye.resize(static_cast<size_t>(mesh.positionCount / 3));
    for (size_t i = 0; i < eye.size(); ++i)
        eye[i] = toEye(m, mesh.positions[3 * i], mesh.positions[3 * i + 1], mesh.positions[3 * i + 2]);
    if (includeVertices(bounds, eye.data(), static_cast<int>(eye.size()))) return;
    includeBox(bounds, boxCorners(m, box));
}

// The pixels the four copies of the trail can cover, from the modelview the
// drawing starts with.
ScreenRect pawRect(double angle) {
    ScreenBounds bounds = currentScreenBounds();
    for (int step = 0; step < pawTrailSteps; ++step) {
        // clang-format off
        glPushMatrix();
            glTranslatef(5, 6, -10);
            walkPawHierarchy(
                pawAngles(angle, step), [] {},
                [&](int part) {
                    if (partBoxes[part].present) includePart(bounds, pawModel().parts[part].mesh, partBoxes[part]);
                });
        glPopMatrix();
        // clang-format on
    }
    return pixelRect(bounds);
}

// The trail needs accumulation bits, which the platform may not provide;
// without them the accumulation calls only raise errors, so they are skipped.
bool hasAccumulationBuffer() {
    static const bool present = [] {
        GLint red = 0;
        glGetIntegerv(GL_ACCUM_RED_BITS, &red);
        return red > 0;
    }();
    return present;
}

}  // namespace

PawAngles pawAngles(double a, int step) {
    const double extra = 2.0 * step;
    return {a + 10 + extra, a - 40 + extra, a / 1.5 - 30 + extra, 1.5 * a - 45 + extra, 1.5 * a + 15 + extra};
}

float pawTrailAlpha(int step) { return 1.0f / (5.0f * static_cast<float>(step) + 1.0f); }

PawModel& pawModel() {
    static PawModel instance;
    return instance;
}

void loadPawModel() {
    PawModel& model = pawModel();
    model.parts.clear();
    for (int i = 0; i < 8; ++i) {
        SceneObject part("paw part", 1.0, 0.0, {0, 0, 0}, false);
        part.mesh = loadMesh(pawMeshFiles[i]);
        (*part.textureIndices)[0] = FirstPawSegmentSlot + i;
        model.parts.push_back(part);
    }
    const Mesh claw = loadMesh(clawMeshFile);
    for (int k = 1; k <= 5; ++k) {
        SceneObject part("paw part", 1.0, 0.0, {0, 0, 0}, false);
        part.mesh = claw;
        (*part.textureIndices)[0] = FirstToeSlot + 4 + k;
        model.parts.push_back(part);
    }
    for (int part = 0; part < PawPartCount; ++part)
        partBoxes[part] = meshBox(model.parts[part].mesh.positions.get(), model.parts[part].mesh.positionCount);
    generateModelTextures();
    for (const ModelTextureFile& file : pawTextureFiles) loadModelTexture(file);
}

void drawPaw(const FrameView& frame, const DrawState& after) {
    const GameState& g = frame.game;
    const PawModel& model = pawModel();
    if (static_cast<int>(model.parts.size()) < PawPartCount) return;
    const CameraState& cam = g.camera;
    const bool accumulate = hasAccumulationBuffer();
    const ScreenRect* pass = passScissor();
    // The depth clears reach past the trail only for what is drawn after the
    // passes: the shadow volumes' wireframe, which then shows over everything.
    const bool confine = !plainFramePath() && (pass || !g.render.showShadowVolumes);

    // clang-format off
    glPushMatrix();
        // The chase camera's offsets, also during a close-up.
        glTranslatef(static_cast<float>(g.paw.sideOffset), 0, 0);
        glTranslatef(cam.offsetX, cam.offsetY, cam.zoom * cam.zoomScale - 28.0f);
        glTranslatef(0, 0, 13);

        // Outside the trail's rectangle the clears and the accumulation would
        // only give back the pixels they took; in a narrowed pass the stencil
        // keeps the paw inside the pass's box as well.
        ScreenRect confinedTo;
        if (confine) {
            confinedTo = pawRect(g.paw.angle);
            if (pass) confinedTo = intersect(confinedTo, *pass);
            if (confinedTo.empty()) {
                glPopMatrix();
            // clang-format on
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        applyScissor(confinedTo);
    }

    // The paw is never part of the depth priming, so it is always textured;
    // its depth clears need depth writes on.
    DrawState opaque = after;
    opaque.texturing = true;
    opaque.depthWrites = true;
    opaque.blending = Blending::Off;
    opaque.depthTest = true;
    const DrawState faded = fadedCopy(opaque);

    if (accumulate) {
        glClearAccum(0, 0, 0, 0);
        glClear(GL_ACCUM_BUFFER_BIT);
    }
    // The colour buffer is not cleared between steps: each translucent copy
    // lands on the earlier ones, and the average of the four pictures returns.
    for (int step = 0; step < pawTrailSteps; ++step) {
        setDrawState(opaque);
        glClear(GL_DEPTH_BUFFER_BIT);
        // clang-format off
            glPushMatrix();
                glTranslatef(5, 6, -10);
                drawPawHierarchy(model, pawAngles(g.paw.angle, step), step, step > 0 ? faded : opaque);
                if (step > 0) applyMaterial(CarMaterial);
            glPopMatrix();
        // clang-format on
        if (accumulate) glAccum(GL_ACCUM, 0.25f);
    }
    if (accumulate) glAccum(GL_RETURN, 1.0f);
    glFlush();

    if (confine) {
        if (pass)
            applyScissor(*pass);
        else
            glDisable(GL_SCISSOR_TEST);
    }
    glPopMatrix();
}
