// Push boxes: finding the glass box a probe touches, moving it, and deciding
// whether a pushed glass still stands or topples (and which way). Depends on
// collision/collision.h and the ground query.
#include "collision/collision.h"

namespace {

bool validBox(const CollisionSet& set, int index) { return index >= 0 && index < int(set.pushBoxes.size()); }

}  // namespace

int findPushBox(const CollisionSet& set, double x, double y, double z) {
    // The probe's y is raised by 11 because the car probes at wheel height,
    // 10 below the surface the car stands on, while a glass stands on it.
    const double raisedY = y + 11;
    int found = -1;
    for (int i = 0; i < int(set.pushBoxes.size()); ++i) {
        const PushBox& box = set.pushBoxes[i];
        if (box.active && box.min[0] < x && x < box.max[0] && box.min[1] < raisedY && raisedY < box.max[1] &&
            box.min[2] < z && z < box.max[2]) {
            found = i;  // keep scanning: the box created last wins
        }
    }
    return found;
}

int findPushBox(double x, double y, double z) { return findPushBox(collisionSet(), x, y, z); }

void movePushBox(CollisionSet& set, int index, float dx, float dy, float dz) {
    if (!validBox(set, index)) {
        return;
    }
    PushBox& box = set.pushBoxes[index];
    box.min[0] += dx;
    box.max[0] += dx;
    box.min[1] += dy;
    box.max[1] += dy;
    box.min[2] += dz;
    box.max[2] += dz;
}

void movePushBox(int index, float dx, float dy, float dz) { movePushBox(collisionSet(), index, dx, dy, dz); }

void pushCurrentBox(CollisionSet& set, double dx, double dy, double dz) {
    set.fallTiltZ = 0;
    set.fallTiltX = 0;
    // -1 means no box; any other index outside the list is treated the same,
    // since there is no box to move or test.
    if (!validBox(set, set.currentPushBox)) {
        return;
    }
    movePushBox(set, set.currentPushBox, float(dx), float(dy), float(dz));

    PushBox& box = set.pushBoxes[set.currentPushBox];
    const float cx = box.min[0] + (box.max[0] - box.min[0]) * 0.5f;
    const float cz = box.min[2] + (box.max[2] - box.min[2]) * 0.5f;
    const float half = (box.max[0] - box.min[0]) * 0.5f;  // used along z as well
    const float bottom = box.min[1];

    // A probe from the glass's bottom: supported unless the query answers
    // more than 0.5 below it.
    auto supported = [&](float px, float pz) {
        return !(groundHeight(set, 0, true, px, bottom, pz, 0.5, 0.5) < bottom - 0.5);
    };
    if (supported(cx, cz)) {
        return;  // the glass merely slid
    }

    // Past the edge: the glass topples and is never pushed again. The tilt
    // tells the fall animation which way, from the corners still over ground.
    box.active = false;
    const int s1 = supported(cx - half, cz + half) ? 1 : -1;
    const int s2 = supported(cx + half, cz + half) ? 1 : -1;
    const int s4 = supported(cx + half, cz - half) ? 1 : -1;
    set.fallTiltZ = ((s2 - s1) * 90) / 2;
    set.fallTiltX = ((s4 - s2) * 90) / 2;
}

void pushCurrentBox(double dx, double dy, double dz) { pushCurrentBox(collisionSet(), dx, dy, dz); }
