// Putting the car down where a test or a benchmark wants it, standing still:
// its reference point and heading as given, each axle's wheels on the highest
// surface under them below a given height, as if it had driven there (the
// game's own resets put the wheels at height 0 instead). Depends on the car
// motion and the collision set.
#pragma once

// searchBelow: only surfaces under this height count (a little above the
// ground meant, so a shelf overhead is not taken for it); fallbackGround:
// the height a wheel with no surface under it is given.
void placeCarOnGround(double x, double z, double heading, double searchBelow, double fallbackGround);
