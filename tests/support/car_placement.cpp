// See car_placement.h.
#include "tests/support/car_placement.h"

#include <algorithm>

#include "collision/collision.h"
// The frame benchmark builds this file against older commits too, from
// before the game's state moved out of core/.
#if __has_include("gameplay/game_state.h")
#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"
#else
#include "core/car_motion.h"
#include "core/game_state.h"
#endif

void placeCarOnGround(double x, double z, double heading, double searchBelow, double fallbackGround) {
    CarState& car = gameState().car;
    car.speed = 0;
    resetCar(static_cast<float>(x), 0.0f, static_cast<float>(z), static_cast<float>(heading));
    const ProbeOffsets o = probeOffsets(car.heading);
    const AxlePoint wheels[4] = {o.frontLeft, o.frontRight, o.rearLeft, o.rearRight};
    for (int k = 0; k < 4; ++k) {
        const double wx = x + wheels[k].x, wz = z + wheels[k].z;
        const SurfaceSearch s = searchSurfaces(collisionSet().meshes[collisionRegionFor(wx, wz)], wx, wz, searchBelow);
        car.wheelHeights[k] = static_cast<float>((s.found ? s.below : fallbackGround) + tuning::probeOffset);
    }
    // Both wheels of an axle share its height, as the settling of a frame leaves them.
    car.wheelHeights[0] = car.wheelHeights[1] = std::max(car.wheelHeights[0], car.wheelHeights[1]);
    car.wheelHeights[2] = car.wheelHeights[3] = std::max(car.wheelHeights[2], car.wheelHeights[3]);
    car.frontHistory = {car.wheelHeights[0], car.wheelHeights[0]};
    car.rearHistory = {car.wheelHeights[2], car.wheelHeights[2]};
    car.y = car.wheelHeights[2];
}
