// The car: its six parts loaded once, drawn first in every scene pass inside
// the camera's view transform (which stays on the modelview for the rest of
// the pass), and its glass drawn after the level. Depends on the frame view,
// the view chain (gameplay/camera.h), the materials, asset loading and OpenGL.
#include "render/car_model.h"

#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "gameplay/view_chain.h"
#include "platform/platform.h"
#include "render/frame_path.h"
#include "render/materials.h"
#include "render/render_local.h"
#include "render/renderer.h"
#include "render/view_chain_gl.h"

namespace {

constexpr float carScale = 0.8f;

struct CarPartSpec {
    std::array<double, 3> position;
    int slot;
};

// Wheel centres of the model; the front is towards -z.
constexpr CarPartSpec carParts[CarPartCount] = {
    {{0, 0, 0}, BodyRedSlot},  // the body's slot is chosen per draw (body colour key)
    {{-0.005, 1.233, -9.654}, FrontLeftWheelSlot},
    {{5.407, 1.233, -9.654}, FrontRightWheelSlot},
    {{0, 1.233, 0}, RearLeftWheelSlot},
    {{5.407, 1.233, 0}, RearRightWheelSlot},
    {{0, 0, 0}, GlassSlot},
};

int partSlot(const SceneObject& part) { return part.texture(); }

}  // namespace

ModelTextures& modelTextures() {
    static ModelTextures instance;
    return instance;
}

CarModel& carModel() {
    static CarModel instance;
    return instance;
}

void generateModelTextures() {
    ModelTextures& textures = modelTextures();
    if (textures.generated || !platform::hasGraphics()) return;
    glGenTextures(modelTextureCount, textures.names.data());
    textures.generated = true;
}

bool loadModelTexture(const ModelTextureFile& file) {
    if (platform::hasGraphics()) glBindTexture(GL_TEXTURE_2D, modelTextures().names[file.slot]);
    const bool loaded = loadTextureFile(file.path);
    if (!loaded) std::cout << file.failureMessage << std::endl;
    return loaded;
}

void loadCarModel() {
    const Mesh body = loadMesh(names::beetleBody);
    const Mesh wheel = loadMesh(names::beetleWheel);
    const Mesh glass = loadMesh(names::beetleGlass);

    CarModel& model = carModel();
    model.parts.clear();
    for (int part = 0; part < CarPartCount; ++part) {
        SceneObject object("car part", 1.0, 0.0, carParts[part].position, false);
        object.mesh = part == Body ? body : part == Glass ? glass : wheel;
        (*object.textureIndices)[0] = carParts[part].slot;
        model.parts.push_back(object);
    }

    // The two filter calls the set-up once made here acted on whatever texture
    // happened to be bound, never on the car's own; they are left out.
    generateModelTextures();
    for (const ModelTextureFile& file : carTextureFiles) loadModelTexture(file);
}

void drawModelPart(const SceneObject& part, int slot, DrawState state) {
    const Mesh& mesh = part.mesh;
    if (!mesh.positions || !mesh.indices || mesh.indexCount <= 0) return;
    const ModelTextures& textures = modelTextures();
    glBindTexture(GL_TEXTURE_2D, slot >= 0 && slot < modelTextureCount ? textures.names[slot] : 0);
    glVertexPointer(3, GL_FLOAT, 0, mesh.positions.get());
    glNormalPointer(GL_FLOAT, 0, mesh.positions.get());
    // A part without texture coordinates must not leave the array reading
    // another mesh's (shorter) coordinates.
    const bool textured = mesh.hasTexCoords && mesh.texCoords;
    if (textured) glTexCoordPointer(2, GL_FLOAT, 0, mesh.texCoords.get());
    state.texCoordArray = textured;
    setDrawState(state);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, mesh.indices.get());
}

void drawCar(const FrameView& frame, const DrawState& pass) {
    const GameState& g = frame.game;
    const float tilt = g.car.bodyTilt;
    const CarModel& model = carModel();

    // The rig goes straight onto the modelview and stays there for the pass;
    // the body's own scale and tilt are pushed on top of it.
    const ViewChain chain = carModelChain(g.camera, tilt);
    const int rigSteps = cameraRig(g.camera).count;
    issueViewSteps(chain, 0, rigSteps);

    if (static_cast<int>(model.parts.size()) < CarPartCount) return;
    // Body and wheels are closed surfaces and the camera always stays outside
    // them, so a face turned away lies behind one of the same part facing the
    // camera: leaving it out saves its pixels without changing one.
    DrawState state = pass;
    if (!plainFramePath()) state.culling = Culling::BackFaces;
    // clang-format off
    glPushMatrix();
        issueViewSteps(chain, rigSteps, chain.count);
        drawModelPart(model.parts[Body], g.render.bodyTexture, state);
        for (int wheel = FrontLeftWheel; wheel <= RearRightWheel; ++wheel) {
            const SceneObject& part = model.parts[wheel];
            glPushMatrix();
                glTranslatef(static_cast<float>(part.position[0]), static_cast<float>(part.position[1]),
                             static_cast<float>(part.position[2]));
                if (wheel == FrontLeftWheel || wheel == FrontRightWheel)
                    glRotatef(2.0f * static_cast<float>(g.car.steerAngle), 0, 1, 0);
                glRotatef(static_cast<float>(g.car.wheelSpin), 1, 0, 0);
                drawModelPart(part, partSlot(part), state);
            glPopMatrix();
        }
    glPopMatrix();
    // clang-format on
}

bool drawCarGlass(const FrameView& frame, const DrawState& after) {
    const GameState& g = frame.game;
    const float tilt = g.car.bodyTilt;
    const bool transparency = g.render.transparency;
    // Blended, the glass writes no depth: priming it would do nothing.
    if (transparency && depthOnly()) return after.depthWrites;

    DrawState state = after;
    if (transparency) {
        applyMaterial(TransparentMaterial);
        state.blending = Blending::Tint;
        state.depthWrites = false;
    }
    // clang-format off
    glPushMatrix();
        if (g.camera.closeUp) {
            // The close-up's placement once more, without its (0, 0, 15) step.
            const auto& c = g.camera.closeUpCurrent;
            glRotatef(c[CloseUpPitch], 1, 0, 0);
            glRotatef(c[CloseUpYaw], 0, 1, 0);
            glTranslatef(c[CloseUpX], c[CloseUpY], c[CloseUpZ]);
            glRotatef(c[CloseUpInnerPitch], 1, 0, 0);
            glRotatef(c[CloseUpInnerYaw], 0, 1, 0);
        }
        glPushMatrix();
            glScalef(carScale, carScale, carScale);
            glRotatef(tilt, 1, 0, 0);
            if (static_cast<int>(carModel().parts.size()) > Glass)
                drawModelPart(carModel().parts[Glass], GlassSlot, state);
        glPopMatrix();
    glPopMatrix();
    // clang-format on
    if (transparency) applyMaterial(CarMaterial);
    // Depth is written again after the blended glass.
    return transparency || after.depthWrites;
}
