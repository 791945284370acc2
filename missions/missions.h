// Missions: the trigger cubes, the per-frame dispatch, the completion flags,
// the scene objects the tasks act on, the object animations they start and
// the close-up camera of the radio and the record player. This is the one
// header the shell includes; the renderer reads only the table's records
// (missions/mission_records.h), through its frame view.
//
// Depends on the game layer below it (car and its motion, camera, frame
// factor, the lamp's cone, the game's object list, the head-up display's
// score, rewards and carried items), the sound bank and the collision set's
// push boxes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "contract/task_order.h"
#include "missions/mission_records.h"

struct SceneObject;
enum class CloseUpKind : int;  // gameplay/game_state.h

// --- Table and progress -------------------------------------------------------

MissionTable& missionTable();

// Each flag goes from false to true once, set by its task, and stays.
struct MissionProgress {
    std::array<bool, missionFlagCount> flags{};
};

MissionProgress& missionProgress();

// --- Scene objects the tasks act on ----------------------------------------------

// Indices into the game's object list, found once by texture name. -1 means
// the level has no such object: the task then leaves every object alone.
struct MissionObjects {
    std::vector<int> lampLitObjects;             // darkened while the lamp is off
    std::array<int, 4> letters{-1, -1, -1, -1};  // H, E, L, P
    int notebook = -1;
    int radioPointer = -1;
    int radioDial = -1;
    int record = -1;
    std::array<int, 3> numberNotes{-1, -1, -1};       // notes to pick up
    std::array<int, 3> deliveredNumbers{-1, -1, -1};  // shown by the phone once delivered
    int wholeCup = -1;
    int brokenCup = -1;
    int television = -1;
    int televisionSwitch = -1;
    int fallingBook = -1;
};

MissionObjects& missionObjects();

// --- Object animations ----------------------------------------------------------------

// One running animation of a scene object: a falling glass, the spinning
// record or the toppling book. Entries are never removed.
struct ObjectAnimation {
    bool falling = false;
    bool landed = false;
    bool spinning = false;
    bool toppling = false;
    double frameFactor = 0.0;  // at creation; every per-frame amount is divided by it
    float speed = 6.5f;        // degrees per frame before that division
    int object = -1;           // into the game's object list
    float dropped = 0.0f;      // height lost so far (<= 0)
    float tiltZ = 0.0f;
    float tiltX = 0.0f;
    float dropLimit = 0.0f;    // the fall ends once dropped <= dropLimit
    float targetTiltZ = 0.0f;  // -90, 0 or 90
    float targetTiltX = 0.0f;
};

std::vector<ObjectAnimation>& objectAnimations();

// --- Task state -------------------------------------------------------------------------

struct MissionState {
    // Lamp.
    bool lampOn = false;
    double lampToggleTime = 0.0;
    // HELP letters: 0 none held, 1..4 H, E, L, P.
    int heldLetter = 0;
    int lettersPlaced = 0;
    // Radio.
    bool radioMode = false;
    int dialPosition = 0;  // -200 .. 200
    bool radioMusicStarted = false;
    bool tunedTimerRunning = false;
    double tunedSince = 0.0;
    // Record player.
    bool recordFirstEntry = true;
    int recordAnimation = -1;
    bool recordMode = false;
    bool recordMusicStarted = false;
    double recordSpeed = 1.0;  // the music's pitch as last read, one nudge behind
    bool recordInTune = false;
    double recordTuneTime = 0.0;
    int recordCount = 0;  // done at 10
    // Glass.
    bool glassLanded = false;
    bool glassTimerPending = true;
    double glassLandTime = 0.0;
    // Phone numbers: 0 none carried, 1..3.
    int heldNumber = 0;
    std::array<bool, 3> delivered{};
    // Jump through the television and its timers (game clock seconds, 0 = off).
    bool jumpArmed = false;
    double boostStartTime = 0.0;
    double tvJumpWindowStart = 0.0;
};

MissionState& missionState();

// Tilt a falling glass reaches before it starts to sink.
inline constexpr float liftAngle = 35.0f;

// --- Operations -------------------------------------------------------------------------

// Before the entry point: the 21 targets and the ten flags; the glass push
// handed to the car's probes.
void buildMissionTable();
// Every piece of mission state back to its start, the table rebuilt. Tests only:
// the game never restarts its missions.
void resetMissions();

// Start-up: finds the tasks' objects by texture name and hides those that only
// appear later; then writes one empty console line.
void findMissionObjects(std::vector<SceneObject>& objects);

// The trigger test; updates the target's latches.
bool targetFires(MissionTarget& target, double x, double y, double z);

// Once per frame with the front-axle point, the front-right wheel height and the
// heading. Returns true when the car is to be moved (the jump's teleports);
// jumpArmed() then tells where to.
bool dispatchMissions(double x, double y, double z, double heading);
bool jumpArmed();

// Once per frame, right after the probes.
void stepObjectAnimations();

// The car motion's probes met an active glass box.
void pushGlass();

// The close-up camera of the radio and the record player.
void beginCloseUp(CloseUpKind kind, float dx, float dy, float dz, float pitch, float yaw);
void endCloseUp();

// Tab: leaves the radio or record close-up; that target stays silent until the car leaves it.
void leaveFixture();
// The Z key: the radio and the record player may be entered again at once.
void clearFixtureSuppression();
