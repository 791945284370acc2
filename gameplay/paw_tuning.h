// The cat paw's numbers: how often it comes, its swing, when it hits, how a
// dodged paw slides away, its final phase and what its hit does to the car.
// Read by the paw event and the start values of its state. Its penalties on
// the game time are the clock's (clock_tuning.h).
#pragma once

#include "gameplay/car_tuning.h"

namespace tuning {

inline constexpr double pawInterval = 125.0;  // seconds from the end of an event to the next
inline constexpr int pawStrikes = 2;          // strikes per event, unless the first one hits
// The swing, in degrees per frame (divided by the frame factor): from raised
// down to 0 and back up to the hit angle. Below the hit angle on the way down
// the paw hits a car that has not dodged.
inline constexpr double pawStartAngle = 40.0;
inline constexpr double pawAngleStep = 2.5;
inline constexpr double pawHitAngle = 10.0;
inline constexpr double pawSlideStep = 0.4;  // sideways per frame once dodged
// After the swing back the paw disappears, and the strike ends a moment later.
inline constexpr double pawHideAfter = 0.1;
inline constexpr double pawFinishAfter = 1.0;
// A hit throws the car backwards at this speed, boosted and bounced, so it
// ends at minus this with the normal acceleration; at the end of the strike
// the car is put back in the room.
inline constexpr int pawHitSpeed = 1000;
inline constexpr CarPlacement pawReturnPlacement{0.0f, 0.0f, -10.0f, 0.0f};

}  // namespace tuning
