// The car's numbers: where it starts, how the pedals, the friction and the
// steering change its speed and turn, how its wheels find the ground, climb
// and fall, and how it bounces off walls. Read by the car motion and by the
// start values of the car's state.
//
// Speeds are the car's integer `speed` (distance per frame = speed x
// speedToDistance / frame factor). "Per input step" amounts act at most 50
// times a second and are not scaled; "per frame" amounts are divided by the
// frame factor where the rule says so. Each value keeps the type of the
// formula it enters, so that no result moves by a rounding step.
#pragma once

namespace tuning {

// A place and heading the car is put at (resetCar's arguments).
struct CarPlacement {
    float x, y, z, heading;
};

// The start: the rear-left wheel's ground point just inside the room's door,
// facing into the room. The resets land here with their wheels at height 0.
inline constexpr CarPlacement startPlacement{0.0f, 0.0f, -15.0f, 0.0f};
// The jump through the television lands in the world behind it, the heart
// straight ahead; the heart sends the car back out in front of the
// television, near the letter P. Both land at wheel height 0 as well.
inline constexpr CarPlacement behindTheTelevision{148.5f, 0.2f, -401.0f, 0.0f};
inline constexpr CarPlacement backFromTheTelevision{130.5f, 30.2f, -202.0f, 200.0f};

// --- Speed --------------------------------------------------------------------

inline constexpr int accelerationStep = 50;  // per input step with the pedal held
inline constexpr int topSpeed = 1000;        // the pedal stops adding at this speed
// The jump's ramp and the paw's hit double the speed, the acceleration step
// and the top speed for a while.
inline constexpr int boostFactor = 2;
inline constexpr double speedToDistance = 0.001;

// Per input step. The friction takes 30 of the pedal's 50, so a held pedal
// gains 20 a step, and the speed hovers around the top speed.
inline constexpr int friction = 30;
// While steering, friction leaves this much speed so the car can still turn.
inline constexpr int steeringFrictionFloor = 200;
inline constexpr int brake = 60;      // per input step with space held
inline constexpr int stopBelow = 30;  // with no pedal, a slower car stops at once

// --- Steering -------------------------------------------------------------------

inline constexpr int steerStep = 3;    // the wheels turn by this per input step
inline constexpr int steerLimit = 20;  // up to this angle either way
inline constexpr int steerReturn = 2;  // and go back by this once the key is let go
// Degrees per frame (at frame factor 1): below half the top speed the car
// turns slowly, above it faster, and braking turns it sharpest.
inline constexpr float slowTurn = 1.0f;
inline constexpr float fastTurn = 2.0f;
inline constexpr float brakingTurn = 3.0f;
// The drawn wheels spin by speed x this per input step, and start again from
// 0 past a whole turn.
inline constexpr double wheelSpinPerSpeed = -0.03;
inline constexpr int wheelSpinTurn = 360;
// Letting go of the pedal at this speed or slower starts the brake sound past
// its attack: a full screech would sound wrong on a slow car.
inline constexpr int quietBrakeSpeed = 500;

// --- Wheels and probes -------------------------------------------------------------

// Doubles, like the motion formulas they enter: as floats the probes would sit
// a float step off the wheel positions and read a different height on slopes.
inline constexpr double wheelForward = 7.7232;  // 0.8 x the model's 9.654
inline constexpr double wheelRight = 4.3256;    // 0.8 x the model's 5.407
inline constexpr int probeOffset = -10;
// The side probes look this far above the higher left wheel, so they meet
// walls and not the floor under a tilted car.
inline constexpr float sideProbeRaise = 1.0f;
// A wall beside the car pushes it sideways by this share of the axle's width,
// multiplied (not divided) by the frame factor.
inline constexpr double sideNudge = 0.01;

// The ground query's climb and drop per frame, divided by the frame factor: a
// faster car takes higher steps. The first tier the speed is above applies.
struct StepUpTier {
    int above;
    double stepUp;
};
inline constexpr double stepUp = 0.5;
inline constexpr StepUpTier stepUpTiers[] = {{1500, 2.0}, {1000, 1.5}, {500, 1.0}};
inline constexpr double dropTolerance = 0.5;
// The staircase by the start is easier to climb, at any speed or direction:
// inside this box (strict bounds, the car's reference point) the climb is
// staircaseStepUp.
struct CarBox {
    float xLow, xHigh, yLow, yHigh, zLow, zHigh;
};
inline constexpr CarBox staircase{-40.0f, 14.0f, 7.0f, 58.0f, -29.0f, -14.0f};
inline constexpr double staircaseStepUp = 1.2;

// An end of the car this much higher than the other blocks the pedal that
// drives towards it.
inline constexpr int blockStep = 10;

// --- Ramp lift and fall -------------------------------------------------------------

// A wheel rising by more than this per frame takes its rise as an upward
// speed, kept while it rises for up to liftFrames frames and while the count
// runs back; the fall is softened while the count stands above liftSoftAbove.
inline constexpr double liftRise = 0.1;
inline constexpr int liftFrames = 12;
inline constexpr int liftSoftAbove = 10;
inline constexpr double liftDecay = 0.01;  // then lost per reference frame
// The fall per frame, before the division by the frame factor: fallBase less
// fallSlope per frame factor above fallSlopeFrom, but at least fallLeast, so
// slow machines do not drop the car faster than it climbs. Airborne ends fall
// only a part of it; a boosted car falls slower still, to carry the jump.
inline constexpr double fallBase = 0.6;
inline constexpr double fallSlopeFrom = 1.4;
inline constexpr double fallSlope = 0.2857;
inline constexpr double fallLeast = 0.55;
inline constexpr double airFallDivisor = 4.0;
inline constexpr double boostedFall = 0.4;
inline constexpr double boostedAirFallDivisor = 30.0;
// Below this the car has left the room: it is put back at the start.
inline constexpr float fallOutHeight = -60.0f;

// --- Contact ------------------------------------------------------------------------

// A contact reverses the speed; a slow bump is pushed this much further from
// 0, so the car still bounces clearly away from the wall.
inline constexpr int slowBounceBelow = 100;
inline constexpr int slowBounceExtra = 60;

}  // namespace tuning
