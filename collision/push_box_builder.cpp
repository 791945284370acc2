// Push box builder: one box per pushable scene object, taken from the object's
// mesh bounds and position. Depends on assets/scene_object.h; kept apart from
// the rest of the push box code, which needs no scene objects.
#include "assets/scene_object.h"
#include "collision/collision.h"

void buildPushBoxes(CollisionSet& set, const std::string& textureName, const std::vector<SceneObject>& objects) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const SceneObject& object = objects[i];
        if (object.name != textureName) {
            continue;
        }
        // Scale and rotation are not applied: a pushable object's model is
        // expected at its drawn size and orientation.
        PushBox box;
        box.active = true;
        box.objectIndex = int(i);
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = float(double(object.mesh.boundsMin[axis]) + object.position[axis]);
            box.max[axis] = float(double(object.mesh.boundsMax[axis]) + object.position[axis]);
        }
        set.pushBoxes.push_back(box);
    }
}

void buildPushBoxes(const std::string& textureName, const std::vector<SceneObject>& objects) {
    buildPushBoxes(collisionSet(), textureName, objects);
}
