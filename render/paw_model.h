// The cat's paw: thirteen parts in a hierarchy of joints, drawn four times per
// pass with growing angles and fading copies into the accumulation buffer.
// Depends on assets (SceneObject) and the model texture set (car_model.h).
#pragma once

#include <vector>

#include "assets/scene_object.h"

// The animated angles of one trail step, from the paw event's angle a.
struct PawAngles {
    double segment1 = 0;  // a + 10
    double segment2 = 0;  // a - 40
    double segment3 = 0;  // a / 1.5 - 30
    double toe = 0;       // 1.5a - 45
    double claw = 0;      // 1.5a + 15
};

// Step i of the trail adds 2i degrees to every animated angle.
PawAngles pawAngles(double angle, int step);

// Parts: the three paw segments, toes 1 to 5, claws 1 to 5.
enum PawPart : int { Segment1 = 0, Segment2, Segment3, Toe1, Claw1 = Toe1 + 5, PawPartCount = Claw1 + 5 };

struct PawModel {
    std::vector<SceneObject> parts;  // in PawPart order; the five claws share one Mesh
};

PawModel& pawModel();

inline constexpr int pawTrailSteps = 4;
// Alpha of trail step i > 0: 1 / (5i + 1).
float pawTrailAlpha(int step);
