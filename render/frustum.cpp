// View-frustum culling: planes from the current OpenGL matrices and the sphere
// test per scene object. Depends on the game's object list (gameplay/game_state.h),
// the platform layer and OpenGL (only in cullSceneObjects).
#include "render/frustum.h"

#include <GL/gl.h>

#include <cmath>

#include "render/render_local.h"

std::array<float, 16> multiplyColumnMajor(const std::array<float, 16>& p, const std::array<float, 16>& m) {
    std::array<float, 16> out{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += p[4 * k + row] * m[4 * col + k];
            out[4 * col + row] = sum;
        }
    return out;
}

FrustumPlanes frustumPlanes(const std::array<float, 16>& m) {
    // The fourth row combined with each of the first three, both ways round.
    auto plane = [&m](int row, float sign) {
        return Plane{m[3] + sign * m[0 + row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row],
                     m[15] + sign * m[12 + row]};
    };
    FrustumPlanes planes = {plane(0, -1), plane(0, 1), plane(1, -1), plane(1, 1), plane(2, -1), plane(2, 1)};
    for (Plane& p : planes) {
        const float length = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
        p.a /= length;
        p.b /= length;
        p.c /= length;
        p.d /= length;
    }
    return planes;
}

bool sphereInFrustum(const FrustumPlanes& planes, float x, float y, float z, float radius) {
    bool inside = true;
    for (const Plane& p : planes) {
        const float distance = p.a * x + p.b * y + p.c * z + p.d;
        if (distance <= -radius) inside = false;
    }
    return inside;
}

void markObjectsInView(const FrustumPlanes& planes, const std::vector<SceneObject>& objects, ObjectsInView& inView) {
    inView.resize(objects.size());
    // The sphere ignores the object's own rotation and scale: centre at its
    // origin, radius the unscaled per-axis extent of its mesh.
    for (size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& object = objects[i];
        inView[i] =
            sphereInFrustum(planes, static_cast<float>(object.position[0]), static_cast<float>(object.position[1]),
                            static_cast<float>(object.position[2]), object.mesh.extent);
    }
}

bool objectInView(const ObjectsInView& inView, bool culling, size_t index) {
    return !culling || index >= inView.size() || inView[index] != 0;
}

ObjectsInView& sceneObjectsInView() {
    static ObjectsInView inView;
    return inView;
}

void cullSceneObjects(const std::vector<SceneObject>& objects) {
    std::array<float, 16> projection{}, modelview{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
    markObjectsInView(frustumPlanes(multiplyColumnMajor(projection, modelview)), objects, sceneObjectsInView());
}
