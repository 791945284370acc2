// Object animations: the falling glass (turn towards its tilt, sink, break),
// the spinning record and the toppling book, advanced once per frame. Each
// animation divides its per-frame amounts by the frame factor it was created
// with. Depends on the scene objects, the sound bank and the head-up display.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "missions/task_rewards.h"

namespace {

void drop(ObjectAnimation& a, SceneObject* object, double amount) {
    const double step = amount / a.frameFactor;
    if (object) object->position[1] -= step;
    a.dropped = static_cast<float>(a.dropped - step);
}

// One axis of the fall: tilt towards target by s per frame; the glass starts
// sinking once within liftAngle of it. Only the z tilt turns the object.
void tiltTowards(ObjectAnimation& a, SceneObject* object, float& tilt, float target, double s, bool turnsObject) {
    if (tilt > target + s) {
        if (turnsObject && object) object->rotationZ -= s;
        tilt = static_cast<float>(tilt - s);
        if (tilt < target + liftAngle) drop(a, object, 1.0);
    } else if (tilt >= target - s) {
        tilt = target;  // the last small step is not turned
        drop(a, object, 1.0);
    } else {
        if (turnsObject && object) object->rotationZ += s;
        tilt = static_cast<float>(tilt + s);
        if (tilt > target - liftAngle) drop(a, object, 1.0);
    }
}

void fallStep(ObjectAnimation& a, SceneObject* object) {
    if (a.dropped <= a.dropLimit) {
        a.landed = true;
        setSoundPosition(SoundId::GlassBreak, 0.0f, -10.0f, 0.0f);
        playSound(SoundId::GlassBreak);
        addScore(taskPoints::glassLanded);
        a.falling = false;
        return;
    }
    const double s = a.speed / a.frameFactor;
    if (a.tiltZ != a.targetTiltZ)
        tiltTowards(a, object, a.tiltZ, a.targetTiltZ, s, true);
    else if (a.tiltX != a.targetTiltX)
        tiltTowards(a, object, a.tiltX, a.targetTiltX, s, false);
    else
        drop(a, object, 2.0);
}

void toppleStep(ObjectAnimation& a, SceneObject* object) {
    // Without its book the topple has nothing to turn and nothing to end it.
    if (!object) {
        a.toppling = false;
        return;
    }
    object->rotationZ += a.speed / a.frameFactor;
    a.speed = a.speed - 0.35f;
    // The book stops only once it lies more than one (new) step past -90;
    // then it is laid exactly flat.
    if (static_cast<float>(object->rotationZ) <= a.speed / a.frameFactor - 90.0) {
        object->rotationZ = -90.0;
        a.toppling = false;
    }
}

}  // namespace

void stepObjectAnimations() {
    for (ObjectAnimation& a : objectAnimations()) {
        SceneObject* object = missionObject(a.object);
        if (a.falling) fallStep(a, object);
        if (a.spinning && object) object->rotationY += a.speed / a.frameFactor;
        if (a.toppling) toppleStep(a, object);
    }
}
