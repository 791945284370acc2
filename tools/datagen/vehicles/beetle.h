// The toy beetle car: its body as a surface function, the drawn models (body,
// wheel, glass) and the shadow caster. Model units: the rear-left wheel's
// ground point is the origin, the front faces -z, wheel centres at x 0 and
// 5.407, z 0 and -9.654, y 1.233 (the game draws the car at scale 0.8).
//
// Depends on the world part's model builder (model.h) and geometry.h.
#pragma once

#include <vector>

#include "tools/datagen/common/image.h"
#include "tools/datagen/world/geometry.h"
#include "tools/datagen/world/model.h"

namespace beetle {

inline constexpr double wheelRadius = 1.233;
inline constexpr double trackWidth = 5.407;
inline constexpr double wheelBase = 9.654;
inline constexpr double centreX = trackWidth / 2;
inline constexpr double rearZ = 2.9;     // the rear bumper's end
inline constexpr double frontZ = -12.7;  // the front bumper's end

// A point of the body's skin: u runs from the rear (0) to the front (1),
// `turn` round the body from the right side at mid height (0) over the roof
// (0.25) and the left side (0.5) to the floor (0.75).
Vec3 bodyPoint(double u, double turn);
// The height of the waist line (below it paint, above it the windows) at u.
double beltHeight(double u);

// Where the painter shows glass on the body: the same test the glass model uses.
bool isWindow(double u, double turn);

Model bodyModel(Color paintColour, const char* variant);
Model wheelModel(int wheel);  // 0 front-left, 1 front-right, 2 rear-left, 3 rear-right: only the hubcap differs
Model glassModel();

// The simplified closed hull the shadow volume is built from.
void shadowCaster(std::vector<Vec3>& vertices, std::vector<int>& triangles);

}  // namespace beetle
