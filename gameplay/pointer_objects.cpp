// Pointer objects: the arrows above each task's objects, found once by name.
#include <string>
#include <vector>

#include "assets/scene_object.h"
#include "gameplay/hud.h"

void findPointerObjects(const std::vector<SceneObject>& objects) {
    Hud& h = hud();
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const SceneObject& object = objects[i];
        if (!object.isPointer) continue;
        // A later match replaces an earlier one.
        for (int slot = 0; slot < pointerNameCount; ++slot)
            if (object.pointerName == pointerNames[slot]) h.pointerIndex[slot] = i;
    }
}
