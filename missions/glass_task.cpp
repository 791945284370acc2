// Glass task: the car pushes a glass along the table; once it is pushed over
// the edge it falls (an object animation), and one second after it has
// landed the task is done. Depends on the collision set's push boxes, the car
// state, the sound bank and the task completion.
#include <cmath>

#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "collision/collision.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

constexpr double pushPerSpeed = 0.005;  // a push at speed 1000 moves the glass 5 units
constexpr double floorBelowDrop = 110.0;

void startFall(int object, const CollisionSet& set) {
    ObjectAnimation fall;
    fall.falling = true;
    fall.frameFactor = gameState().timing.frameFactor;
    fall.object = object;
    fall.speed = 6.5f;
    fall.dropped = 0.0f;
    fall.tiltZ = 0.0f;
    fall.tiltX = 0.0f;
    const SceneObject* glass = missionObject(object);
    const float height = glass ? static_cast<float>(glass->position[1]) : 0.0f;
    // The glass falls until its y has gone down to about -110.
    fall.dropLimit = static_cast<float>(-height - floorBelowDrop);
    fall.targetTiltZ = static_cast<float>(set.fallTiltZ);
    fall.targetTiltX = static_cast<float>(set.fallTiltX);
    objectAnimations().push_back(fall);
}

}  // namespace

void pushGlass() {
    CollisionSet& set = collisionSet();
    if (set.currentPushBox < 0 || set.currentPushBox >= static_cast<int>(set.pushBoxes.size())) return;
    const int object = set.pushBoxes[set.currentPushBox].objectIndex;
    const CarState& car = gameState().car;

    const double theta = car.heading * tuning::pi / 180.0;
    const double dx = std::sin(theta) * car.speed * pushPerSpeed;
    const double dz = std::cos(theta) * -car.speed * pushPerSpeed;
    pushCurrentBox(dx, 0.0, dz);

    setSoundPosition(SoundId::GlassHit, car.x, car.y, car.z);
    playSound(SoundId::GlassHit);

    if (SceneObject* glass = missionObject(object)) {
        glass->position[0] += dx;
        glass->position[2] += dz;
    }
    // The box only reports a tilt when the push took it over an edge.
    if (set.fallTiltZ != 0 || set.fallTiltX != 0) startFall(object, set);
}

void glassCompletionStep() {
    MissionState& state = missionState();
    const double now = missionNow();
    if (state.glassTimerPending) {
        state.glassTimerPending = false;
        state.glassLandTime = now;
    }
    if (now > state.glassLandTime + 1.0) {
        completeTask(GlassBroken);
    }
}
