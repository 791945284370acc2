// Car motion: probes, wheel settling with the ramp lift, the contact bounce,
// resets and boosts, the driving keys and the per-frame move. Uses the ground
// and contact queries of the collision set, the glass push the tasks hand in
// and the engine sounds.
#include "gameplay/car_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/sound_bank.h"
#include "collision/collision.h"
#include "gameplay/camera.h"
#include "gameplay/camera_tuning.h"
#include "gameplay/car_tuning.h"
#include "gameplay/game_state.h"

namespace {

double radians(double degrees) { return degrees * tuning::pi / 180.0; }

// The glass task's push (setGlassPush); none until the tasks are built.
void (*glassPush)() = nullptr;

// Taken once per frame, right after the heading wrap; the missions' front-axle
// point uses the same offsets as the probes even if a reset moved the car since.
ProbeOffsets frameOffsets = probeOffsets(0.0f);

AxlePoint midpoint(AxlePoint a, AxlePoint b) { return {(a.x + b.x) / 2.0, (a.z + b.z) / 2.0}; }

// One end of the car (front or rear) rising over a ramp keeps its last rise as
// an upward speed for a while; returns whether that end is airborne, which
// softens its fall step.
bool updateLift(float height, std::array<float, 2>& history, int& count, double& lift, double& decay, double f) {
    const float h1 = history[0], h2 = history[1];
    bool air = false;
    // The end must stand above both remembered heights, so regaining a height lost one frame ago
    // is no rise. With history 1.0 and 0.95, a height of 1.2 counts and gives a lift of 0.2.
    if (height > h1 + tuning::liftRise && height > h2 + tuning::liftRise) {
        if (count < tuning::liftFrames)
            ++count;
        else
            air = true;
        lift = std::max(static_cast<double>(height - h1), static_cast<double>(h1 - h2));
    } else if (count > 0) {
        // The lift keeps its full value while the count runs back and fades only at 0. After a
        // full climb the count goes from 12 to 11, still airborne, then to 10, which is not.
        --count;
        air = count > tuning::liftSoftAbove;
    } else {
        decay += f;
        if (decay >= 1.0) {
            decay -= 1.0;
            lift = lift > tuning::liftDecay / f ? lift - tuning::liftDecay / f : 0.0;
        }
    }
    // The stored height already includes this frame's lift but not the fall step that settleWheels
    // takes afterwards.
    history[1] = history[0];
    history[0] = height;
    return air;
}

// Rising is immediate and falling is gradual: a wheel below the ground, or within one fall step
// above it, is set on it. With ground 3 and fall 0.6, a wheel at 5 goes to 4.4, or to 4.85 when
// airborne with divisor 4.
void lowerWheel(float& wheel, double ground, double fall, bool air, double divisor) {
    if (wheel > ground + fall)
        wheel = static_cast<float>(wheel - (air ? fall / divisor : fall));
    else
        wheel = static_cast<float>(ground);
}

// Divides by boostLevel, so callers must check that it is not 0, and the level may be cleared only
// after the division. Step and top speed go back to their constants rather than being divided.
void endBoost(CarState& car) {
    car.speed = car.speed / car.boostLevel;
    car.accelerationStep = tuning::accelerationStep;
    car.topSpeed = tuning::topSpeed;
    car.boosted = false;
    car.boostLevel = 0;
}

}  // namespace

// The rear-left wheel is the reference point, so its offset is zero at any heading. Heading 0
// faces -z and puts the front-left wheel at (0, -7.7232); heading 90 faces +x and puts it at
// (7.7232, 0).
ProbeOffsets probeOffsets(float heading) {
    const double theta = radians(heading);
    const double s = std::sin(theta), c = std::cos(theta);
    const double forward = tuning::wheelForward, right = tuning::wheelRight;
    ProbeOffsets o;
    o.frontLeft = {forward * s + 0 * c, 0 * s - forward * c};
    o.frontRight = {forward * s + right * c, right * s - forward * c};
    o.rearLeft = {0 * c, 0 * s};
    o.rearRight = {right * c, right * s};
    o.leftSide = midpoint(o.rearLeft, o.frontLeft);
    o.rightSide = midpoint(o.rearRight, o.frontRight);
    return o;
}

ProbeLimits probeLimits(const CarState& car, double f) {
    double stepUp = tuning::stepUp / f;
    // The first match wins, so the table must run from the highest speed down: 1200 fails 1500,
    // passes 1000 and gets 1.5. The speed is compared with its sign, so a reversing car keeps the
    // base step.
    for (const tuning::StepUpTier& tier : tuning::stepUpTiers) {
        if (car.speed > tier.above) {
            stepUp = tier.stepUp / f;
            break;
        }
    }
    const tuning::CarBox& stairs = tuning::staircase;
    // The staircase replaces the tier instead of adding to it, so at speed 1600 the climb here is
    // 1.2 and not 2.0.
    if (car.x > stairs.xLow && car.x < stairs.xHigh && car.y > stairs.yLow && car.y < stairs.yHigh &&
        car.z > stairs.zLow && car.z < stairs.zHigh)
        stepUp = tuning::staircaseStepUp / f;
    return {stepUp, tuning::dropTolerance / f};
}

// Takes off or adds one turn per call, which is enough for the few degrees a frame can turn.
// Exactly 360 is left as it is.
void wrapHeading() {
    CarState& car = gameState().car;
    if (car.heading < 0)
        car.heading += 360;
    else if (car.heading > 360)
        car.heading -= 360;
}

void setGlassPush(void (*push)()) { glassPush = push; }

// Fills the ground height under each wheel and reports whether the car must bounce. Each probe
// asks for the height first and for a contact second, and a contact that is found is cleared so
// that the next probe does not see it again.
bool probeGround(GroundHeights& ground) {
    GameState& g = gameState();
    CarState& car = g.car;
    const double f = g.timing.frameFactor;
    frameOffsets = probeOffsets(car.heading);
    const ProbeOffsets& o = frameOffsets;
    const ProbeLimits limits = probeLimits(car, f);
    bool collided = false;

    // x and z are read afresh for every probe: a side nudge moves the car for
    // the probes after it.
    auto height = [&](AxlePoint at, float y) {
        return groundHeight(tuning::probeOffset, car.fallingMode, car.x + at.x, y, car.z + at.z, limits.stepUp,
                            limits.dropTolerance);
    };
    auto contact = [&](AxlePoint at, float y) { return contactAt(car.x + at.x, y, car.z + at.z); };
    auto wheel = [&](int index, AxlePoint at, bool testContact) {
        ground[index] = height(at, car.wheelHeights[index]);
        if (testContact && contact(at, car.wheelHeights[index])) {
            collided = true;
            clearContacts();
        }
    };

    // All four wheels are sampled for height, but only the leading axle can report a contact. A
    // car that has just bounced off a wall is thus not stopped by the wheels it is moving away
    // from, and a standing car has no wheel contacts.
    wheel(FrontLeft, o.frontLeft, car.speed > 0);
    wheel(FrontRight, o.frontRight, car.speed > 0);
    wheel(RearLeft, o.rearLeft, car.speed < 0);
    wheel(RearRight, o.rearRight, car.speed < 0);

    // The side probes only mark walls; a wall beside the car nudges it away.
    const float sideHeight = std::max(car.wheelHeights[FrontLeft], car.wheelHeights[RearLeft]) + tuning::sideProbeRaise;
    // This vector points to the car's right along the front axle, about 0.043 units long at frame
    // factor 1. It is added for a wall on the left and subtracted for one on the right.
    const double nudgeX = (o.frontRight.x - o.frontLeft.x) * tuning::sideNudge * f;
    const double nudgeZ = (o.frontRight.z - o.frontLeft.z) * tuning::sideNudge * f;
    // The returned height is not used; the query is made for the contact it may mark. A side
    // contact moves the car but does not set collided, so scraping along a wall does not reverse
    // the speed.
    height(o.leftSide, sideHeight);
    if (contact(o.leftSide, sideHeight)) {
        clearContacts();
        car.x = static_cast<float>(car.x + nudgeX);
        car.z = static_cast<float>(car.z + nudgeZ);
    }
    height(o.rightSide, sideHeight);
    if (contact(o.rightSide, sideHeight)) {
        clearContacts();
        car.x = static_cast<float>(car.x - nudgeX);
        car.z = static_cast<float>(car.z - nudgeZ);
    } else {
        const CollisionSet& set = collisionSet();
        // An index of -1 means no push box, so it must be tested before it is used to look one up.
        // The push itself may be unset, and the frame still counts as a contact.
        if (set.currentPushBox != -1 && set.pushBoxes[set.currentPushBox].objectIndex != -1) {
            if (glassPush) glassPush();
            collided = true;
        }
    }
    return collided;
}

// Takes the heights probeGround found, in the order front left, front right, rear left, rear
// right, and moves the wheels towards them. The lift goes on first, then the new lift is measured,
// then the wheels fall or land.
void settleWheels(double a, double b, double c, double d) {
    GameState& g = gameState();
    CarState& car = g.car;
    const double f = g.timing.frameFactor;
    auto& wheels = car.wheelHeights;

    // Each axle rests on the higher ground under its two wheels. The pedal blocks compare these
    // ground heights, not the wheels: front 0 and rear 12 block the back key.
    const double front = std::max(a, b), rear = std::max(c, d);
    car.blockBackward = front + tuning::blockStep < rear;
    car.blockForward = rear + tuning::blockStep < front;

    wheels[FrontLeft] = static_cast<float>(wheels[FrontLeft] + car.liftFront);
    wheels[FrontRight] = static_cast<float>(wheels[FrontRight] + car.liftFront);
    wheels[RearLeft] = static_cast<float>(wheels[RearLeft] + car.liftRear);
    wheels[RearRight] = static_cast<float>(wheels[RearRight] + car.liftRear);

    // The left wheel stands for its whole end, since commitMove levels each axle. Both ends share
    // one decay counter.
    const bool frontAir =
        updateLift(wheels[FrontLeft], car.frontHistory, car.liftCountFront, car.liftFront, car.liftDecay, f);
    const bool rearAir =
        updateLift(wheels[RearLeft], car.rearHistory, car.liftCountRear, car.liftRear, car.liftDecay, f);

    // At frame factor 1 this gives about 0.71, at 1.4 it gives 0.6, and from about 1.58 on it
    // stays at 0.55. After the division below, a factor of 2 lowers a wheel by 0.275 a frame.
    double fall = std::max(tuning::fallBase - (f - tuning::fallSlopeFrom) * tuning::fallSlope, tuning::fallLeast);
    double divisor = tuning::airFallDivisor;
    if (car.boosted) {
        fall = tuning::boostedFall;
        divisor = tuning::boostedAirFallDivisor;
    }
    fall /= f;

    lowerWheel(wheels[FrontLeft], front, fall, frontAir, divisor);
    lowerWheel(wheels[FrontRight], front, fall, frontAir, divisor);
    lowerWheel(wheels[RearLeft], rear, fall, rearAir, divisor);
    lowerWheel(wheels[RearRight], rear, fall, rearAir, divisor);
}

void reverseOnContact() {
    CarState& car = gameState().car;
    // A bump at 40 becomes -40 and then -100, while a speed of 0 stays 0. The boost ends last, so
    // a boosted 1600 leaves the wall at -800.
    car.speed = -car.speed;
    // A slow bump still bounces the car clearly away from the wall.
    if (std::abs(car.speed) < tuning::slowBounceBelow) {
        if (car.speed < 0)
            car.speed -= tuning::slowBounceExtra;
        else if (car.speed > 0)
            car.speed += tuning::slowBounceExtra;
    }
    if (car.boostLevel != 0) endBoost(car);
}

// Puts the car down at a new place but keeps its speed, apart from taking off a boost. The height
// passed in lasts only until commitMove sets y from the rear-left wheel.
void resetCar(float x, float y, float z, float heading) {
    CarState& car = gameState().car;
    car.heading = heading;
    car.x = x;
    car.y = y;
    car.z = z;
    if (car.boostLevel != 0) endBoost(car);
    car.liftFront = car.liftRear = 0.0;
    // Wheels and histories are zeroed together. If old heights stayed in either, the next
    // settleWheels could take the difference for a climb and throw the car up.
    car.frontHistory = {0.0f, 0.0f};
    car.rearHistory = {0.0f, 0.0f};
    car.wheelHeights = {0.0f, 0.0f, 0.0f, 0.0f};
    selectEngineSound(SoundId::EngineIdle, false);
}

void engageBoost() {
    CarState& car = gameState().car;
    // A second boost while one runs is ignored, as endBoost takes the factor off the speed only
    // once. A speed of 900 becomes 1800, with a step of 100 and a top speed of 2000.
    if (car.boostLevel != 0) return;
    car.speed *= tuning::boostFactor;
    car.boostLevel = tuning::boostFactor;
    car.accelerationStep *= tuning::boostFactor;
    car.topSpeed *= tuning::boostFactor;
    car.boosted = true;
}

void forwardKey(bool held) {
    GameState& g = gameState();
    CarState& car = g.car;
    if (!held) {
        // Letting go sounds the brake only while the car still rolls forward; a car rolling
        // backward is left to backKey.
        if (car.speed > 0 && engineSoundState() != SoundId::EngineIdle)
            selectEngineSound(SoundId::EngineBrake, car.speed <= tuning::quietBrakeSpeed);
        return;
    }
    if (!car.blockForward) {
        if (!car.braking) {
            // The test comes before the step, so the speed can pass the top by less than one step:
            // 990 becomes 1040. With space held the pedal adds nothing.
            if (car.speed < car.topSpeed) car.speed += car.accelerationStep;
            car.accelerating = true;
            if (g.camera.zoom > -tuning::zoomSwingLimit) g.camera.zoomRate = -tuning::zoomSwing;
        }
        g.camera.yawHeld = false;
    }
    // Recorded even when the way is blocked, and the engine still revs, so a pressed pedal is
    // heard against a step.
    car.drivingInput = InputForward;
    if (engineSoundState() != SoundId::EngineDrive) selectEngineSound(SoundId::EngineAccelerate, false);
}

void backKey(bool held) {
    GameState& g = gameState();
    CarState& car = g.car;
    if (!held) {
        if (car.speed < 0 && engineSoundState() != SoundId::EngineIdle)
            selectEngineSound(SoundId::EngineBrake, car.speed >= -tuning::quietBrakeSpeed);
        return;
    }
    // Set ahead of the block and brake tests, so pressing back counts as a dodge even if the car
    // cannot move.
    if (g.paw.active) g.paw.dodged = true;
    if (!car.blockBackward) {
        if (!car.braking) {
            if (car.speed > -car.topSpeed) car.speed -= car.accelerationStep;
            car.accelerating = true;
            if (g.camera.zoom < tuning::zoomSwingLimit) g.camera.zoomRate = tuning::zoomSwing;
        }
        g.camera.yawHeld = false;
    }
    car.drivingInput = InputBack;
    if (engineSoundState() != SoundId::EngineDrive) selectEngineSound(SoundId::EngineAccelerate, false);
}

namespace {

// Shared by both steering keys; `dir` is the sign of the heading change.
void steer(int dir, bool wheelsHaveRoom, int wheelStep, bool yawHasRoom) {
    GameState& g = gameState();
    CarState& car = g.car;
    car.steering = true;
    // The limit is tested before the step, so from 0 the angle goes 3, 6 and so on to 18, and
    // stops at 21.
    if (wheelsHaveRoom) car.steerAngle += wheelStep;
    // A standing car turns its wheels but neither its heading nor the camera.
    if (car.speed != 0) {
        if (car.braking)
            car.turnRate = dir * tuning::brakingTurn;
        else if (std::abs(car.speed) < car.topSpeed / 2)
            car.turnRate = dir * tuning::slowTurn;
        else
            car.turnRate = dir * tuning::fastTurn;
        if (yawHasRoom) g.camera.yawRate = -tuning::yawSwing * dir;
    }
    g.camera.yawHeld = false;
}

}  // namespace

void steerLeft() {
    GameState& g = gameState();
    if (g.camera.closeUp) return;
    // In reverse the heading turns the other way for the same key, as with a real car, while the
    // drawn wheels still turn towards the key.
    steer(g.car.speed < 0 ? 1 : -1, g.car.steerAngle < tuning::steerLimit, tuning::steerStep,
          g.camera.yaw < tuning::yawSwingLimit);
}

void steerRight() {
    GameState& g = gameState();
    if (g.camera.closeUp) return;
    steer(g.car.speed < 0 ? -1 : 1, g.car.steerAngle > -tuning::steerLimit, -tuning::steerStep,
          g.camera.yaw > -tuning::yawSwingLimit);
}

// One input step of coasting: wheel spin first, then brake or friction, then the stop, then the
// wheels straighten. In a close-up nothing past the spin runs, so speed and steering wait
// unchanged.
void driveStep() {
    GameState& g = gameState();
    CarState& car = g.car;
    // The radio's close-up keeps the drawn wheels still.
    if (g.camera.closeUpKind != CloseUpKind::Radio) {
        car.wheelSpin += static_cast<int>(car.speed * tuning::wheelSpinPerSpeed);
        if (std::abs(car.wheelSpin) > tuning::wheelSpinTurn) car.wheelSpin = 0;
    }
    if (g.camera.closeUp) return;

    if (car.braking) {
        // Anything within one brake step of 0 is set to 0, so braking does not push the car into
        // the opposite direction.
        if (car.speed > tuning::brake)
            car.speed -= tuning::brake;
        else if (car.speed < -tuning::brake)
            car.speed += tuning::brake;
        else
            car.speed = 0;
    } else {
        // While steering, friction leaves a little speed so the car can still turn.
        const int limit = car.steering ? tuning::steeringFrictionFloor : 0;
        // The floor is tested before the step, so a steered car at 210 drops to 180 and then holds
        // there.
        if (car.speed > limit)
            car.speed -= tuning::friction;
        else if (car.speed < -limit)
            car.speed += tuning::friction;
    }
    // Friction can carry a small speed past 0, as from 10 to -20, and this catches it, so the stop
    // limit should not be below the friction. The pedal is exempt because its first step leaves
    // only 50 - 30 = 20, and the car could not start.
    if (!car.accelerating && std::abs(car.speed) < tuning::stopBelow) {
        car.speed = 0;
        return;
    }
    // A standing car keeps its wheels turned; they straighten only while it rolls without a
    // steering key.
    if (car.speed != 0 && !car.steering) {
        // Within one of straight the wheels snap straight.
        if (car.steerAngle > 1)
            car.steerAngle -= tuning::steerReturn;
        else if (car.steerAngle < -1)
            car.steerAngle += tuning::steerReturn;
        else
            car.steerAngle = 0;
    }
}

// Works out the next place without writing it to the car; commitMove does that. Whatever sets
// heading, x or z between the two calls is overwritten.
MoveResult moveStep(float f) {
    GameState& g = gameState();
    const CarState& car = g.car;
    // During a close-up the car's own place is returned, so committing it leaves the car where it
    // is while the camera glides.
    if (g.camera.closeUp) {
        updateCloseUpCamera();
        return {car.heading, car.x, car.z};
    }
    // The turn is applied before the step, so the car moves along its new heading. At heading 0,
    // speed 1000 and frame factor 1 it goes one unit towards -z.
    const float heading = car.turnRate / f + car.heading;
    const double theta = radians(heading);
    const double distance = car.speed * tuning::speedToDistance;
    MoveResult move;
    move.heading = heading;
    move.z = static_cast<float>(car.z - std::cos(theta) * distance / f);
    move.x = static_cast<float>(std::sin(theta) * distance / f + car.x);
    updateChaseCamera(f);
    return move;
}

void commitMove(const MoveResult& move) {
    CarState& car = gameState().car;
    car.heading = move.heading;
    car.x = move.x;
    car.z = move.z;
    // The car pitches but never rolls: each axle takes its higher wheel.
    auto& wheels = car.wheelHeights;
    // Levelling comes before y is read, so the car's height is that of the higher rear wheel.
    wheels[FrontLeft] = wheels[FrontRight] = std::max(wheels[FrontLeft], wheels[FrontRight]);
    wheels[RearLeft] = wheels[RearRight] = std::max(wheels[RearLeft], wheels[RearRight]);
    car.y = wheels[RearLeft];
}

// Adds this frame's probe offsets to the car's current position, so it relies on probeGround
// having run. With the car at x 0, z -15 and offsets for heading 0, the point is (2.1628,
// -22.7232).
AxlePoint frontAxleMidpoint() {
    const CarState& car = gameState().car;
    const ProbeOffsets& o = frameOffsets;
    const AxlePoint mid{o.frontLeft.x + (o.frontRight.x - o.frontLeft.x) * 0.5,
                        o.frontLeft.z + (o.frontRight.z - o.frontLeft.z) * 0.5};
    return {car.x + mid.x, car.z + mid.z};
}
