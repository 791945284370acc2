// The cat's paw that swipes at the car: three arm segments, five toes and one
// claw mesh, each modelled in the frame the game's paw hierarchy draws it in
// (its joint at the origin, turned by its rest rotations), so the parts meet
// at their joints when assembled. Depends on the world part's model builder.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/world/model.h"

namespace paw {

struct PawPart {
    std::string modelFile;    // relative to the data folder
    std::string textureFile;  // relative to the data folder
    Model model;
};

// pfote01-03, toe01-05 and nail05 (the mesh the five claws share), then one
// entry per further claw texture on that same mesh.
std::vector<PawPart> pawParts();

// The rest translation and rotations of a part, as the game applies them.
struct RestFrame {
    Vec3 translation;
    struct Turn {
        char axis;
        double degrees;
    };
    std::vector<Turn> turns;
};
// Parts in the game's order: segments 1-3, then toe 5, claw 5, toe 4, claw 4, ... toe 1, claw 1.
const std::vector<RestFrame>& restFrames();

}  // namespace paw
