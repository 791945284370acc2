// Buffer objects of the level: one vertex, index and texture-coordinate buffer
// per scene object, reached through the ARB entry points fetched by name.
// Depends on the platform layer and OpenGL.
#pragma once

#include <cstdint>
#include <vector>

struct SceneBuffers {
    std::vector<uint32_t> vertexBuffers, indexBuffers, texCoordBuffers;  // one per scene object
    bool created = false;                                                // the buffers exist and may be drawn from
    bool unsupported = false;                                            // the driver lacks the entry points
};

SceneBuffers& sceneBuffers();

// The object's buffers are drawn from only when they exist for it.
bool sceneBuffersUsable(int objectCount);
void bindArrayBuffer(uint32_t name);
void bindElementBuffer(uint32_t name);
