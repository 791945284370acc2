// One scene pass: the car (which puts the camera on the modelview), the
// level's objects in their three draw groups by one of the three drawing paths
// (client-side vertex arrays, a display list recorded from them, or buffer
// objects), the car's glass, the paw, the lamp, and the OpenGL error drain.
// Depends on the frame view (game state, object list, mission table for the
// debug boxes), the level's texture table and group bounds, the car and paw
// models, the culling, the buffer objects and OpenGL with GLU (gluErrorString).
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <array>
#include <iostream>

#include "assets/assets.h"
#include "gameplay/view_chain.h"
#include "render/frame_path.h"
#include "render/draw_state.h"
#include "render/frustum.h"
#include "render/lamp.h"
#include "render/materials.h"
#include "render/render_local.h"
#include "render/renderer.h"
#include "render/scene_buffers.h"
#include "render/view_chain_gl.h"

namespace {

// Name of the recorded level list; 0 until the display-list path records one.
GLuint sceneList = 0;
// Until the display-list path has recorded the list, and again whenever the
// shell asks (the F7 key), every pass submits the objects itself.
bool sceneListWanted = true;

// What drawing the level leaves switched for the steps after it in the pass,
// which draw the way the level leaves them.
struct LevelLeaves {
    Culling culling;
    bool depthWrites;
};

// Taken when the list is recorded: whether it switches culling off (it holds
// objects past the opaque ones) and depth writes back on (it was recorded
// with transparency) by its end.
bool sceneListEndsUnculled = false;
bool sceneListEndsWritingDepth = false;

constexpr std::array<float, 3> white = {1.0f, 1.0f, 1.0f};
constexpr std::array<float, 3> triggerBoxRed = {1.0f, 0.0f, 0.0f};

// The twelve edges of the unit cube, as pairs of corners (bit 0 x, bit 1 y, bit 2 z).
constexpr int cubeEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                  {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// The +10 undoes the world placement's -10, so the boxes sit where the targets test.
void drawTriggerBoxes(const MissionTable& missions, DrawState state) {
    state.texturing = false;
    state.colour = triggerBoxRed;
    setDrawState(state);
    // clang-format off
    glBegin(GL_LINES);
        for (const MissionTarget& target : missions.targets) {
            const float s = target.size;
            for (const auto& edge : cubeEdges)
                for (int corner : edge)
                    glVertex3f(target.x + ((corner & 1) ? s : 0.0f), target.y + 10.0f + ((corner & 2) ? s : 0.0f),
                               target.z + ((corner & 4) ? s : 0.0f));
        }
    glEnd();
    // clang-format on
}

struct PassSettings {
    bool lit;
    bool wireframe;
    bool transparency;
    bool bufferObjects;
    const ScreenRect* confinedTo;  // the narrowed pass's box, or nullptr
    // Only depth counts (see depthOnly). Never while a display list records:
    // the list is replayed in the passes that draw colour too.
    bool depthOnly;
    bool culling;     // the renderer's last cull decides which objects are drawn
    DrawState level;  // what the pass draws the opaque objects with
};

// The object's own placement on top of the world placement.
void placeObject(const SceneObject& object) {
    glTranslatef(static_cast<float>(object.position[0]), static_cast<float>(object.position[1]),
                 static_cast<float>(object.position[2]));
    glRotatef(static_cast<float>(object.rotationY), 0, 1, 0);
    glRotatef(static_cast<float>(object.rotationZ), 0, 0, 1);
    glScalef(static_cast<float>(object.scale), static_cast<float>(object.scale), static_cast<float>(object.scale));
}

// Whether any of the object's triangles can land in the box: its mesh's
// bounding box, placed as drawObject places it, against the pass's box.
bool reaches(const SceneObject& object, const ScreenRect& box) {
    const MeshBox own = meshBox(object.mesh.positions.get(), object.mesh.positionCount);
    if (!own.present) return false;
    std::array<float, 16> m{};
    // clang-format off
    glPushMatrix();
        placeObject(object);
        glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    glPopMatrix();
    // clang-format on
    ScreenBounds bounds = currentScreenBounds();
    includeBox(bounds, boxCorners(m, own));
    return !intersect(pixelRect(bounds), box).empty();
}

GLuint objectTexture(const SceneObject& object, const std::vector<uint32_t>& ids) {
    const int index = object.texture();
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[index] : 0;
}

void drawObject(const SceneObject& object, int i, const PassSettings& pass, DrawState state,
                const std::vector<uint32_t>& ids) {
    const Mesh& mesh = object.mesh;
    if (!mesh.positions || !mesh.indices || mesh.indexCount <= 0) return;
    // Outside a narrowed pass's box every fragment would be cut away.
    if (pass.confinedTo && !reaches(object, *pass.confinedTo)) return;
    const SceneBuffers& buffers = sceneBuffers();
    const bool textured = mesh.hasTexCoords && mesh.texCoords;

    if (textured) {
        state.texturing = !pass.wireframe && !pass.depthOnly;
    } else {
        // Texturing is off for it, and the coordinate array is switched off
        // too: it still points at the previous object's (shorter) data.
        state.texturing = false;
        state.texCoordArray = false;
        state.colour = white;
    }
    setDrawState(state);

    if (textured) {
        glBindTexture(GL_TEXTURE_2D, objectTexture(object, ids));
        if (pass.bufferObjects) {
            bindArrayBuffer(buffers.vertexBuffers[i]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            bindArrayBuffer(buffers.texCoordBuffers[i]);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        } else {
            glVertexPointer(3, GL_FLOAT, 0, mesh.positions.get());
            glTexCoordPointer(2, GL_FLOAT, 0, mesh.texCoords.get());
        }
    } else {
        if (pass.bufferObjects) {
            bindArrayBuffer(buffers.vertexBuffers[i]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
        } else {
            glVertexPointer(3, GL_FLOAT, 0, mesh.positions.get());
        }
    }

    const GLenum mode = object.drawAsQuads ? GL_QUADS : GL_TRIANGLES;
    // clang-format off
    glPushMatrix();
        placeObject(object);
        if (pass.bufferObjects) {
            bindElementBuffer(buffers.indexBuffers[i]);
            glDrawElements(mode, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
        } else {
            glDrawElements(mode, mesh.indexCount, GL_UNSIGNED_SHORT, mesh.indices.get());
        }
    glPopMatrix();
    // clang-format on
}

// Opaque objects first with back-face culling and depth writes; transparent
// ones blended over them without depth writes; glowing ones added on top.
// Nothing is sorted by distance.
LevelLeaves submitObjects(const std::vector<SceneObject>& objects, const PassSettings& pass) {
    const ObjectsInView& inView = sceneObjectsInView();
    const std::vector<uint32_t>& ids = textureIds();
    const GroupBounds bounds = groupBounds();
    const int count = static_cast<int>(objects.size());
    DrawState group = pass.level;

    for (int i = 0; i < count; ++i) {
        // In the shadowed pass the first object keeps the lamp, so it shows no shadow.
        if (!pass.lit && i == 0) glEnable(GL_LIGHT0);
        if (i == bounds.opaqueEnd) {
            if (pass.transparency) {
                applyMaterial(TransparentMaterial);
                group.blending = Blending::Over;
                group.depthWrites = false;
            }
            group.culling = Culling::Off;
            // Blended objects write no depth: priming it, they do nothing.
            if (pass.transparency && pass.depthOnly) break;
        }
        if (i == bounds.transparentEnd && pass.transparency) {
            applyMaterial(GlowMaterial);
            group.blending = Blending::Add;
        }
        const SceneObject& object = objects[i];
        if (object.visible && objectInView(inView, pass.culling, static_cast<size_t>(i)))
            drawObject(object, i, pass, group, ids);
        if (!pass.lit && i == 0) glDisable(GL_LIGHT0);
    }
    if (pass.transparency) applyMaterial(SceneMaterial);
    // Past the opaque objects nothing is culled; after the blended ones depth
    // is written again.
    return {count > bounds.opaqueEnd ? Culling::Off : pass.level.culling, pass.transparency || pass.level.depthWrites};
}

LevelLeaves drawLevelObjects(const FrameView& frame, bool lit, const DrawState& level) {
    const RenderSettings& r = frame.game.render;
    const int count = static_cast<int>(frame.objects.size());
    // A recorded list must hold every object: it is replayed in every pass.
    const ScreenRect* confinedTo = r.useDisplayLists ? nullptr : passScissor();
    const bool bufferObjects = r.useBufferObjects && sceneBuffersUsable(count);
    const PassSettings pass{lit,
                            r.wireframe,
                            r.transparency,
                            bufferObjects,
                            confinedTo,
                            depthOnly() && !r.useDisplayLists,
                            r.frustumCulling,
                            level};

    setDrawState(level);
    if (!sceneListWanted) {
        if (sceneList == 0) return {level.culling, level.depthWrites};
        glCallList(sceneList);
        forgetDrawState();
        return {sceneListEndsUnculled ? Culling::Off : level.culling, sceneListEndsWritingDepth || level.depthWrites};
    }
    // Recording freezes everything decided per object: visibility, culling,
    // textures, transforms and this pass's LIGHT0 switching.
    if (r.useDisplayLists) {
        if (sceneList != 0) glDeleteLists(sceneList, 1);
        sceneList = glGenLists(1);
        // clang-format off
        glNewList(sceneList, GL_COMPILE);
        beginRecordingDrawState(level);
    }
    const LevelLeaves leaves = submitObjects(frame.objects, pass);
    if (!r.useDisplayLists) return leaves;
    endRecordingDrawState();
    glEndList();
    // clang-format on
    sceneListWanted = false;
    sceneListEndsUnculled = leaves.culling == Culling::Off;
    sceneListEndsWritingDepth = r.transparency;
    // Recording ran none of it: the pass goes on as the level found it.
    return {level.culling, level.depthWrites};
}

void drainErrors() {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        std::cout << "Open GL Error: " << reinterpret_cast<const char*>(gluErrorString(error)) << std::endl;
}

}  // namespace

DrawState drawScene(const FrameView& frame, bool lit, bool withPaw, bool depthWrites) {
    const GameState& g = frame.game;
    const RenderSettings& r = g.render;

    // With colour writes off only the depth of a fragment counts, and that
    // never depends on the light: the priming pass skips the lighting work.
    // No fragment is discarded by its texel either, so it fetches none.
    DrawState pass;
    pass.lighting = !(depthPrimingPass() && !plainFramePath());
    pass.texturing = !depthOnly();
    pass.depthWrites = depthWrites;
    pass.vertexArray = pass.normalArray = pass.texCoordArray = true;
    glLoadIdentity();
    applyMaterial(CarMaterial);

    // The car first: it leaves the camera's view transform on the modelview.
    drawCar(frame, pass);

    DrawState level = pass;
    level.texturing = pass.texturing && !r.wireframe;
    level.culling = Culling::BackFaces;
    level.normalArray = false;
    LevelLeaves leaves{};
    // clang-format off
    glPushMatrix();
        issueViewChain(worldPlacement(g.car));
        if (r.debugMode) drawTriggerBoxes(frame.missions, pass);

        applyMaterial(SceneMaterial);
        if (r.frustumCulling) cullSceneObjects(frame.objects);

        leaves = drawLevelObjects(frame, lit, level);

        if (r.useBufferObjects && sceneBuffersUsable(static_cast<int>(frame.objects.size()))) {
            bindArrayBuffer(0);
            bindElementBuffer(0);
        }
    glPopMatrix();
    // clang-format on

    // The glass, the paw and the lamp draw without normals, culled as the
    // level's last objects were.
    DrawState after = pass;
    after.normalArray = false;
    after.culling = leaves.culling;
    after.depthWrites = leaves.depthWrites;
    // clang-format off
    glPushMatrix();
        after.depthWrites = drawCarGlass(frame, after);
        if (withPaw) drawPaw(frame, after);
    glPopMatrix();
    // clang-format on

    DrawState lamp = after;
    lamp.lighting = false;
    lamp.texturing = false;
    lamp.vertexArray = false;
    lamp.colour = lampMarkerColour;
    setDrawState(lamp);
    applyMaterial(CarMaterial);
    placeLamp();

    drainErrors();
    return lamp;
}

void rebuildSceneDisplayList() { sceneListWanted = true; }

void opengl::deleteSceneDisplayList() {
    if (sceneList == 0) return;
    glDeleteLists(sceneList, 1);
    sceneList = 0;
}
