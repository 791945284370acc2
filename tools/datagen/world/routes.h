// How to drive the room: one route per task, as a start placement and the
// waypoints a simple steering controller follows (the front axle's midpoint
// aims at each waypoint in turn, holding the waypoint's speed). The routes
// chain: each starts where the one before it ends, beginning at the game's
// start, so together they drive the whole game. The world tests drive every
// route on the real frame loop; an autopilot can follow the same table.
//
// Speeds are the car's `speed` values (the forward key adds 20 per input step
// up to 1000; negative speeds drive backwards). A placement with `reset` set
// is one the game itself makes (the start, the two teleports): the car lands
// there with its wheels at height 0 and finds the ground from there.
//
// Header-only data; depends only on the game's task order (the mission
// table's indices and the completion flags).
#pragma once

#include <vector>

#include "contract/task_order.h"

namespace routes {

struct Waypoint {
    double x, z;
    int speed;
    double radius = 5;  // reached when the front axle's midpoint is this close
};

struct Placement {
    double x, z, heading;  // the car's reference point (rear-left wheel) and heading
    double ground;         // the surface the car stands on there
    bool reset = false;    // placed the way the game's own resets place it
};

// What the route must achieve, checked through the game's own mission state.
enum class Goal {
    Reached,      // the target fires (the targets without a task of their own)
    LampOn,       // the lamp is switched on
    PickLetter,   // the letter of the target is picked up
    PlaceLetter,  // the letter carried is placed on the notebook
    PickNumber,   // the phone-number note of the target is picked up
    Deliver,      // the number carried is delivered at the telephone
    TuneRadio,    // the radio is tuned: the dial turned to the station and held there
    PlayRecord,   // the record is played at the right speed to the end
    BreakGlass,   // a glass is pushed off the podium and breaks
    BreakCup,     // the cup is hit at speed (the full score)
    TvOn,         // the television is switched on
    JumpBoost,    // the jump's boost starts
    TvJump,       // the car flies through the television into the world behind it
    Heart,        // the heart is reached (the jump is done) and the car is back in the room
    Book,         // the book topples
};

// What earlier routes have done, for running a route on its own.
struct Before {
    std::vector<int> flags = {};  // mission flags already set
    int heldLetter = 0;           // letter carried (1..4 = H, E, L, P)
    int lettersPlaced = 0;
    int heldNumber = 0;               // phone number carried (1..3)
    std::vector<int> delivered = {};  // numbers already delivered (1..3)
    bool jumpArmed = false;           // the car is in the world behind the television
};

struct Route {
    const char* name;
    int target;  // index into the mission table
    Goal goal;
    Placement start;
    std::vector<Waypoint> waypoints;
    Before before = {};
    double timeLimit = 60;  // seconds of game time
};

// The targets by their mission table index (target::lamp ...), for reading
// the table below; Before::flags names the game's MissionFlag.
using namespace target;

// clang-format off
inline const std::vector<Route> table = {
    // The lamp: from the start, straight on, then left to its foot switch.
    {"start to the lamp", lamp, Goal::LampOn, {0, -15, 0, 10, true},
     {{2.2, -38, 300}, {-12, -51, 250}, {-37.5, -52, 200}}},
    // Up the orange track to the top of the bookcase for the first number
    // (under the track, clear of its pillar at (-6, -25.9)).
    {"lamp to the first number", number1, Goal::PickNumber, {-31.5, -49.5, 270, 10.3},
     {{-22, -60, 200}, {-6, -45, 250}, {-1, -25, 300}, {4, -8, 300}, {30, -5, 400}, {55, -5, 300},
      {64, -12, 150}, {61, -21, 150}, {52, -24.5, 250}, {40, -25.9, 500}, {-40, -25.9, 400}, {-58, -30, 300},
      {-58, -100, 400}, {-50, -122, 300}, {-30, -122, 300}}},
    // Off the bookcase's front edge, down beside the telephone.
    {"first number to the telephone", phone, Goal::Deliver, {-39.9, -120.4, 69, 68},
     {{-27, -110, 300}, {-28, -88, 300}}, {.heldNumber = 1}},
    // Round the radio ramp's foot and up into the radio's bay; then tune it.
    // (The ramp's middle line is x = -16.6.)
    {"telephone to the radio", radio, Goal::TuneRadio, {-25.2, -103, 182, 10},
     {{-27, -70, 250}, {-26, -56, 200}, {-20, -50, 150}, {-16.6, -56, 150}, {-16.6, -62, 150, 3},
      {-16.6, -70, 200, 3}, {-16.6, -80, 250}, {-16.6, -112, 300}, {-16.6, -124, 150}},
     {.delivered = {1}}},
    // Backwards out of the bay, round to the glasses' table edge.
    {"radio to the glasses", glass, Goal::Reached, {-18.8, -116, 0, 32},
     {{-16.6, -98, -300}, {-16.6, -70, -300, 4}, {-3, -80, 250}, {0, -96, 250}, {6, -99.4, 250}, {16, -99.4, 200}},
     {.flags = {RadioTuned}}},
    {"push a glass off the podium", glass, Goal::BreakGlass, {4, -96.1, 65, 10},
     {{40, -99.4, 300}}},
    // Over the podium's edge and into the pit for the second number.
    {"glass to the second number", number2, Goal::PickNumber, {36, -101.6, 90, 0},
     {{62.6, -107.1, 300}}},
    // Out of the pit, up the toy block onto the podium and back to the telephone.
    {"second number to the telephone", phone, Goal::Deliver, {52.4, -106.4, 74, -22},
     {{74, -104, 250}, {78.5, -96, 200}, {78.5, -84, 250}, {78.5, -45, 400}, {86, -28, 300}, {100, -15, 250}, {96, -9, 250}, {70, -9, 300},
      {40, -6, 400}, {0, -6, 400}, {-6, -40, 300}, {-28, -70, 300}, {-30, -86, 250}},
     {.heldNumber = 2, .delivered = {1}}},
    // Across the room to the note in the far corner.
    {"telephone to the third number", number3, Goal::PickNumber, {-27.1, -70.3, 342, 10},
     {{-24, -66, 250}, {-2.5, -40, 350}, {2, -8, 400}, {40, -6, 400}, {66, -9, 400}, {96, -9, 400},
      {150, -30, 800}, {165, -100, 800}, {165, -170, 800}, {200, -215, 500}, {217.6, -243.4, 300}},
     {.delivered = {1, 2}}},
    {"third number to the telephone", phone, Goal::Deliver, {210.4, -235.9, 32, 0},
     {{200, -215, 500}, {165, -170, 800}, {165, -100, 800}, {150, -30, 800}, {110, -9, 400}, {96, -9, 300},
      {70, -9, 300}, {40, -6, 400}, {0, -6, 400}, {-6, -40, 300}, {-28, -70, 300}, {-30, -86, 250}},
     {.heldNumber = 3, .delivered = {1, 2}}},
    // The letters, in order, each to the notebook.
    {"telephone to the letter H", letterH, Goal::PickLetter, {-27.1, -70.3, 342, 10},
     {{-25, -66, 250}, {0, -66, 300}, {2, -110, 400}, {3, -160, 400}, {12, -180.6, 300}, {35, -180.6, 300},
      {50, -180.6, 150}, {56, -186, 120}, {52, -193, 120}, {43, -192.5, 150}},
     {.flags = {NumbersDelivered}}},
    {"letter H to the notebook", laptop, Goal::PlaceLetter, {43.3, -182.7, 355, 0},
     {{44, -194, 120, 3}, {50, -196, 120, 3}, {70, -196, 200}}, {.heldLetter = 1}},
    {"notebook to the letter E", letterE, Goal::PickLetter, {56.7, -195.2, 76, 0},
     {{70, -180, -300, 3}, {56, -184, 150}, {46, -190, 150}, {46, -200, 250}, {46, -220, 300}, {44.8, -228.5, 200}},
     {.lettersPlaced = 1}},
    {"letter E to the notebook", laptop, Goal::PlaceLetter, {43, -221, 0, 12.09},
     {{45, -198, -300}, {45, -188, -250}, {62, -186, 200}, {70, -189, 200}, {70, -197, 150}},
     {.heldLetter = 2, .lettersPlaced = 1}},
    {"notebook to the letter L", letterL, Goal::PickLetter, {62.7, -194.9, 69, 0},
     {{70, -181, -300}, {62, -180.6, 150, 3}, {52, -180.6, 250}, {30, -180.6, 300}, {10, -181, 200}, {4.4, -185, 150, 3}, {4.4, -193, 200, 3}, {4.4, -215, 300},
      {3.5, -226.5, 200}},
     {.lettersPlaced = 2}},
    {"letter L to the notebook", laptop, Goal::PlaceLetter, {2, -218, 0, 21},
     {{4.4, -196, -300}, {4.4, -184, -250}, {20, -180.6, 300}, {50, -180.6, 300}, {62, -186, 200}, {70, -189, 200},
      {70, -197, 150}},
     {.heldLetter = 3, .lettersPlaced = 2}},
    {"notebook to the letter P", letterP, Goal::PickLetter, {62.7, -191.4, 43, 0},
     {{66, -180, -250, 3}, {92, -188, 250}, {98, -174, 200}, {127, -160, 300}, {127, -175, 250}, {127, -196, 200}, {134, -207.7, 150},
      {146.25, -207.6, 150}},
     {.lettersPlaced = 3}},
    {"letter P to the notebook", laptop, Goal::PlaceLetter, {136.3, -203.8, 57, 12},
     {{110, -207.5, -300, 3}, {98, -196.5, 200, 3}, {75, -196.5, 150}},
     {.heldLetter = 4, .lettersPlaced = 3}},
    // A run-up from the back wall into the cup, fast and straight.
    {"notebook to the cup", cup, Goal::BreakCup, {89.4, -194.5, 270, 0},
     {{106, -196.5, -250, 4}, {100, -215, 200}, {100, -238, 250}, {97, -250, 120}, {90, -253, 120}, {85.5, -250, 150, 3},
      {85.5, -240, 300, 3}, {85.5, -232, 1000}, {85.5, -170, 1000}},
     {.flags = {HelpSpelled}}},
    // Into the pit and up the jump track to the television's switch.
    {"cup to the television switch", tv, Goal::TvOn, {87.8, -189, 182, 0},
     {{80, -140, 400}, {66, -118, 250}, {64, -96, 250}, {70, -86, 200}, {74.8, -91.2, 200, 3}, {79.0, -100.3, 300, 3},
      {83.2, -109.3, 500, 3}, {104.4, -154.6, 1000}, {133.35, -216.8, 1000}}},
    // Back down the track in reverse, then the jump with the television on:
    // onto the ramp at 600 (the boost doubles it), then flat out. Taken faster,
    // the car lifts off the track before its top and, at low frame rates,
    // flies over the television's jump cube.
    {"switch to the jump and through the television", tvJump, Goal::TvJump, {125.3, -202.1, 25, 52},
     {{70, -80, -700, 6}, {86.6, -116.5, 600, 8}, {131.2, -212.2, 2500}, {140, -240, 2500}},
     {.flags = {TvOn}}},
    // The world behind the television: straight on to the heart.
    {"the heart behind the television", heart, Goal::Heart, {148.5, -401, 0, 10, true}, {{150.7, -530, 1000}},
     {.flags = {TvOn}, .jumpArmed = true}},
    // Back on the crate: down its ramp and across to the falling book.
    {"back from the heart to the book", book, Goal::Book, {130.5, -202, 200, 10, true},
     {{126, -182, 300}, {126, -165, 400}, {160, -150, 500}, {182, -96, 400}, {194.5, -100, 300}, {194.5, -118, 300}},
     {.flags = {TvOn, JumpDone}}},
    // Round to the record player's front at the heading it wants, then play it.
    {"book to the record player", record, Goal::PlayRecord, {190, -105.8, 55, 0},
     {{205, -110, 200}, {222, -108, 150}, {213.5, -99.3, 150, 3}, {203.5, -82, 150}},
     {.flags = {BookToppled}}},
    {"record player to the far spot", spotH2, Goal::Reached, {207, -88, 205, 0},
     {{210, -98, -300}, {226, -110, 300}, {222, -150, 400}, {212.5, -183, 300}},
     {.flags = {RecordPlayed}}},
    // Into the pit and down the red block into its deep corner.
    {"far spot to the deep corner", lampB, Goal::Reached, {212, -178, 0, 0},
     {{200, -160, 400}, {150, -140, 400}, {122, -112, 300}, {110.6, -104, 250}, {110.6, -80, 300}, {113.5, -46, 250}}},
};
// clang-format on

}  // namespace routes
