// The room's floor plan in numbers: the levels and the big pieces every other
// file of the world part places things by. Room units, y up, the car facing
// -z at heading 0. Edges are kept off round numbers and off the lines the car
// runs along after a reset (x = 0, 4.3256, 148.5, 152.8256), because a wheel
// probing exactly on a triangle edge finds no floor.
//
// The story of the room, seen from the car:
//   - the play podium (y 10) fills the left side (x < 24) and a strip at the
//     front; the car starts on it. The standing lamp, the telephone, the low
//     table and the glasses stand on it; a tall bookcase runs along the left
//     wall and turns the corner at the back with the radio in its open shelf;
//     at the back are the bed, the desk and a stack of books (letter L);
//   - an orange toy-car track climbs from the podium to the top of the
//     bookcase (y 68), where a phone note lies;
//   - the wooden floor (y 0) fills the rest: the notebook on the floor with
//     the letters H and E near it, the cup, the record player, the falling
//     book, a note in the far corner;
//   - a sunken play pit (y -22, a deep corner at -40) in the middle, with the
//     start of the second orange track, the jump ramp, which climbs out of the
//     pit over the television sideboard (y 45), through the switch;
//   - in front of the sideboard a wooden crate (y 10) and a shoebox (y 11.94,
//     letter P); behind the television screen lies the TV world with the heart.
#pragma once

#include <cmath>

#include "tools/datagen/world/geometry.h"

namespace layout {

// Levels.
inline constexpr double floorY = 0.0;
inline constexpr double podiumY = 10.0;
inline constexpr double pitY = -22.0;
inline constexpr double deepPitY = -40.0;
inline constexpr double groundBottom = -50.0;  // every floor piece is a block down to here
inline constexpr double bookcaseTop = 68.0;
inline constexpr double radioShelfY = 32.0;
inline constexpr double sideboardTop = 45.0;  // below the jump track, which crosses over it
inline constexpr double crateTop = 10.0;
inline constexpr double shoeboxTop = 11.94;
inline constexpr double tvWorldY = 10.0;
inline constexpr double heartPlateauY = 18.0;

// Room walls (inner faces).
inline constexpr double roomLeft = -70.4;
inline constexpr double roomRight = 240.3;
inline constexpr double roomFront = 20.7;
inline constexpr double roomBack = -262.2;
inline constexpr double wallHeight = 210.0;

// The podium: x < 24 over the whole depth, plus a strip at the front.
inline constexpr double podiumEdgeX = 24.0;
inline constexpr double podiumFrontEdgeX = 68.3;
inline constexpr double podiumFrontBackZ = -40.3;

// The pit.
inline constexpr double pitX0 = 46.2, pitX1 = 126.3, pitZ0 = -160.4, pitZ1 = -40.3;
inline constexpr double deepX0 = 100.1, deepZ0 = -64.3;  // deep corner: x deepX0..pitX1, z deepZ0..pitZ1
// The ramp down to the deep corner is as wide as the corner: a narrower one
// ran between two walls of pit floor, where a car turning across it was held
// against one wall with the other at its back.
inline constexpr double deepRampX0 = deepX0, deepRampX1 = pitX1, deepRampZ0 = -100.3;

// The pit's entry ramp (from the floor at its front edge down to the pit floor).
inline constexpr double pitRampX0 = 72.3, pitRampX1 = 84.7, pitRampZ0 = -80.3;

// Ramp from the podium's front strip down to the floor.
inline constexpr double rampAX1 = 92.7, rampAZ0 = -15.1, rampAZ1 = -2.9;
// Ramp from the podium's edge down to the floor, at the back.
inline constexpr double rampBX1 = 47.6, rampBZ0 = -186.8, rampBZ1 = -174.4;

// The desk at the back, whose drawers the bed's side meets.
inline constexpr double deskX0 = -28.3;

// The tall bookcase along the left wall and its corner unit at the back.
inline constexpr double bookcaseFrontX = -46.1;
inline constexpr double bookcaseFrontZ = -13.8;  // its end towards the front of the room
inline constexpr double cornerFrontZ = -112.2;
inline constexpr double cornerBackZ = -140.3;
inline constexpr double cornerRightX = -3.9;
inline constexpr double radioBayX0 = -27.3, radioBayX1 = -5.9, radioBayTop = 56.0;
// The yellow block from the podium up to the radio's shelf, rising towards -z
// from its foot at radioRampZ1 to the bay's front. It keeps a whole car's
// width (4.3256 between the wheel lines, 5.93 with the body) clear of the
// bay's sides on both hands, so a car climbing with its wheels on either
// edge, or slipping off it, still rolls onto the shelf beside the ramp's top
// instead of into the bookcase.
inline constexpr double carWidthWithBody = 5.93;
inline constexpr double radioRampClearance = 6.2;
inline constexpr double radioRampX0 = radioBayX0 + radioRampClearance;  // -21.1
inline constexpr double radioRampX1 = radioBayX1 - radioRampClearance;  // -12.1
inline constexpr double radioRampZ0 = cornerFrontZ, radioRampZ1 = -72.3;
static_assert(radioRampClearance > carWidthWithBody, "the radio ramp needs a car's width beside it");

// The climbing track from the podium strip to the top of the bookcase.
inline constexpr double climbFootX = 52.7;
inline constexpr double climbZ0 = -30.9, climbZ1 = -20.9;

// The television sideboard, the television, the crate and the shoebox.
inline constexpr double sideboardX0 = 112.3, sideboardX1 = 162.1, sideboardFrontZ = -212.2;
inline constexpr double tvX0 = 116.4, tvX1 = 158.2, tvFrontZ = -246.3, tvTop = 83.0;
inline constexpr double crateX0 = 116.1, crateX1 = 140.2, crateZ1 = -189.8;
inline constexpr double shoeboxX0 = 143.1, shoeboxX1 = 159.3, shoeboxZ1 = -196.2;

// The jump track: straight at heading 25 from the pit, up over the
// sideboard's front edge, ending in the air above the sideboard. Its slope
// stays the same all the way through the television switch's and the TV
// jump's triggers: a car on a steady slope keeps to the road, while one
// leaving the top of a ramp is thrown upwards (above the TV jump's trigger
// when boosted).
inline constexpr double jumpHeading = 25.0;
inline constexpr double jumpEndX = 131.2, jumpEndZ = -212.2;  // where it crosses the sideboard's front edge
inline constexpr double jumpLength = 123.5;                   // from its start in the pit to that edge
inline constexpr double jumpTotalLength = 131.8;              // to its end above the sideboard (below 55 there)
inline constexpr double jumpFlat = 20.0;                      // its first part lies flat on the pit floor
inline constexpr double jumpEaseIn = 14.0;
inline constexpr double jumpSwitchHeight = 52.37;  // the road's height at the television switch's trigger
inline constexpr double jumpHalfWidth = 6.1;
// Where the jump track starts, in the pit.
inline Vec2 jumpTrackStart() {
    const double th = radians(jumpHeading);
    return {jumpEndX - std::sin(th) * jumpLength, jumpEndZ + std::cos(th) * jumpLength};
}

// The world behind the television.
inline constexpr double tvWorldRoadX0 = 127.4, tvWorldRoadX1 = 174.1;
inline constexpr double tvWorldRoadZ0 = -545.8, tvWorldRoadZ1 = -371.3;
inline constexpr double tvWorldRiseZ0 = -485.2, tvWorldRiseZ1 = -455.1;  // the road climbs to the heart between these

}  // namespace layout
