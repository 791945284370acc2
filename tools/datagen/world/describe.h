// The world description, area by area. Each function adds the objects of one
// part of the room to the world; describeWorld (world_layout.cpp) calls them.
// Depends on world.h.
#pragma once

#include "tools/datagen/world/world.h"

void describeRoomShell(World& world);       // floor, podium, pit, walls, ceiling, window
void describeTracksAndRamps(World& world);  // the two orange tracks and the toy-block ramps
void describePodium(World& world);          // lamp, telephone, table, glasses, bookcase, radio, bed, desk
void describeFloor(World& world);           // notebook, letters, cup, record player, books, crate, sideboard, TV
void describeTvWorld(World& world);         // the world behind the television and the heart
void describePointers(World& world);        // the seventeen pointer objects
void describeDecor(World& world);           // posters, rug, toys, the record player's lid, a jar of marbles
