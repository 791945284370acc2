// Buffer objects of the level: created once at start-up from the object
// list the shell hands over, holding geometry only (so texture reloads leave them alone),
// deleted at shutdown. Depends on the scene objects, the platform layer
// (getProcAddress) and OpenGL with its ARB_vertex_buffer_object types.
#include "render/scene_buffers.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "assets/scene_object.h"
#include "platform/platform.h"
#include "render/render_local.h"
#include "render/renderer.h"

namespace {

// Null until fetchEntryPoints fills them; the calls in this file go through these pointers without
// testing them, so a successful fetch must come first.
struct BufferEntryPoints {
    PFNGLGENBUFFERSARBPROC genBuffers = nullptr;
    PFNGLBINDBUFFERARBPROC bindBuffer = nullptr;
    PFNGLBUFFERDATAARBPROC bufferData = nullptr;
    PFNGLDELETEBUFFERSARBPROC deleteBuffers = nullptr;
};

BufferEntryPoints& entryPoints() {
    static BufferEntryPoints points;
    return points;
}

// Succeeds only if all four lookups do. After a failure some pointers may be set and others null,
// so the result decides, not any single pointer.
bool fetchEntryPoints() {
    BufferEntryPoints& p = entryPoints();
    p.genBuffers = reinterpret_cast<PFNGLGENBUFFERSARBPROC>(platform::getProcAddress("glGenBuffersARB"));
    p.bindBuffer = reinterpret_cast<PFNGLBINDBUFFERARBPROC>(platform::getProcAddress("glBindBufferARB"));
    p.bufferData = reinterpret_cast<PFNGLBUFFERDATAARBPROC>(platform::getProcAddress("glBufferDataARB"));
    p.deleteBuffers = reinterpret_cast<PFNGLDELETEBUFFERSARBPROC>(platform::getProcAddress("glDeleteBuffersARB"));
    return p.genBuffers && p.bindBuffer && p.bufferData && p.deleteBuffers;
}

// Whole vertices only, three floats of 4 bytes each: a positionCount of 10 gives 3 vertices and 36
// bytes, leaving the stray float out.
GLsizeiptrARB vertexBytes(const Mesh& mesh) { return static_cast<GLsizeiptrARB>(mesh.positionCount / 3) * 12; }
// Two bytes an index, matching the GL_UNSIGNED_SHORT that drawObject passes to glDrawElements.
GLsizeiptrARB indexBytes(const Mesh& mesh) { return static_cast<GLsizeiptrARB>(mesh.indexCount) * 2; }
// Sized by the vertices, not by texCoordCount, since one index picks both position and coordinate:
// two floats, 8 bytes, per vertex.
GLsizeiptrARB texCoordBytes(const Mesh& mesh) { return static_cast<GLsizeiptrARB>(mesh.positionCount / 3) * 8; }

// Leaves the buffer bound to its target. OpenGL copies the data before bufferData returns, so the
// caller may reuse its memory at once.
void upload(GLenum target, GLuint name, GLsizeiptrARB bytes, const void* data) {
    const BufferEntryPoints& p = entryPoints();
    p.bindBuffer(target, name);
    p.bufferData(target, bytes, data, GL_STATIC_DRAW_ARB);
}

// A mesh without texture coordinates gets zeros of the right size; a mesh
// with fewer coordinates than vertex slots is padded with zeros, so the
// upload never reads past the mesh's own data.
void uploadTexCoords(GLuint name, const Mesh& mesh, std::vector<float>& scratch) {
    const GLsizeiptrARB bytes = texCoordBytes(mesh);
    const size_t floats = static_cast<size_t>(bytes / 4);
    // A negative count is taken as zero, which keeps the conversion to size_t from turning it into
    // a huge number.
    const size_t available = mesh.texCoords ? static_cast<size_t>(std::max(mesh.texCoordCount, 0)) : 0;
    if (available >= floats) {
        upload(GL_ARRAY_BUFFER_ARB, name, bytes, mesh.texCoords.get());
        return;
    }
    // With 4 vertices and 6 floats available, 8 zeros are laid down and the first 6 overwritten.
    // Refilling the whole vector also clears what the previous mesh left in it.
    scratch.assign(floats, 0.0f);
    if (available > 0) std::memcpy(scratch.data(), mesh.texCoords.get(), available * sizeof(float));
    upload(GL_ARRAY_BUFFER_ARB, name, bytes, scratch.data());
}

}  // namespace

SceneBuffers& sceneBuffers() {
    static SceneBuffers buffers;
    return buffers;
}

// False before creation, after deletion and when the entry points are lacking; the pass then draws
// from client memory.
bool sceneBuffersUsable(int objectCount) {
    const SceneBuffers& b = sceneBuffers();
    return b.created && static_cast<int>(b.vertexBuffers.size()) >= objectCount;
}

void bindArrayBuffer(uint32_t name) { entryPoints().bindBuffer(GL_ARRAY_BUFFER_ARB, name); }
void bindElementBuffer(uint32_t name) { entryPoints().bindBuffer(GL_ELEMENT_ARRAY_BUFFER_ARB, name); }

// Object i owns slot i in all three name lists, and drawObject looks its buffers up by that index,
// so the object order must not change afterwards.
void opengl::createSceneBuffers(const std::vector<SceneObject>& objects) {
    SceneBuffers& b = sceneBuffers();
    if (!fetchEntryPoints()) {
        // created stays false here, so sceneBuffersUsable keeps turning the buffer path down.
        b.unsupported = true;
        std::cout << "The graphics driver offers no Vertex Buffer Objects; drawing with Vertex Arrays." << std::endl;
        return;
    }
    const BufferEntryPoints& p = entryPoints();
    const GLsizei n = static_cast<GLsizei>(objects.size());
    b.vertexBuffers.assign(n, 0);
    b.indexBuffers.assign(n, 0);
    b.texCoordBuffers.assign(n, 0);

    if (n > 0) p.genBuffers(n, b.vertexBuffers.data());
    for (GLsizei i = 0; i < n; ++i)
        upload(GL_ARRAY_BUFFER_ARB, b.vertexBuffers[i], vertexBytes(objects[i].mesh), objects[i].mesh.positions.get());

    if (n > 0) p.genBuffers(n, b.indexBuffers.data());
    for (GLsizei i = 0; i < n; ++i)
        upload(GL_ELEMENT_ARRAY_BUFFER_ARB, b.indexBuffers[i], indexBytes(objects[i].mesh),
               objects[i].mesh.indices.get());

    std::vector<float> scratch;
    if (n > 0) p.genBuffers(n, b.texCoordBuffers.data());
    for (GLsizei i = 0; i < n; ++i) uploadTexCoords(b.texCoordBuffers[i], objects[i].mesh, scratch);

    // While a buffer is bound, OpenGL reads array pointers as offsets into it; unbinding lets
    // client-side arrays work again.
    p.bindBuffer(GL_ARRAY_BUFFER_ARB, 0);
    p.bindBuffer(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    b.created = true;
}

void opengl::deleteSceneBuffers() {
    SceneBuffers& b = sceneBuffers();
    // Also guards the entry points, which may be null if creation never succeeded.
    if (!b.created) return;
    const BufferEntryPoints& p = entryPoints();
    const GLsizei n = static_cast<GLsizei>(b.vertexBuffers.size());
    p.deleteBuffers(n, b.vertexBuffers.data());
    p.deleteBuffers(n, b.indexBuffers.data());
    p.deleteBuffers(n, b.texCoordBuffers.data());
    b.created = false;
}
