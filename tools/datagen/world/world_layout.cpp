// describeWorld: the room, area by area. The order only decides the order of
// the level file's entries (and so of the game's object list).
// Depends on describe.h.
#include "tools/datagen/world/describe.h"

World describeWorld() {
    World world;
    describeRoomShell(world);
    describeTracksAndRamps(world);
    describePodium(world);
    describeFloor(world);
    describeTvWorld(world);
    describeDecor(world);
    describePointers(world);
    return world;
}
