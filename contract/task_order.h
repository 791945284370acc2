// The order of the game's tasks, shared by the game and the data generator:
// the mission table's targets, the ten completion flags and the nine rows of
// the mission menu. The game dispatches, rewards and reveals by these; the
// generator draws the menu's pictograms and drives its routes by them, so a
// task moved here moves everywhere at once.
//
// Header-only, no dependencies. This folder is the lowest of the game's
// layers and the only one the data generator may include from besides its
// own.
#pragma once

// Index of every target in the mission table. The order matters: several
// cubes can fire in one frame and are handled in this order, and the Tab and
// Z keys address the radio and the record player by their index.
namespace target {
enum Index : int {
    lamp,
    letterH,
    letterE,
    letterL,
    letterP,
    spotH2,  // "reached H2", no task
    laptop,  // the notebook the letters are carried to
    lampB,   // "reached lamp B", no task
    phone,
    radio,
    glass,  // "reached glass", no task (the glass is pushed by the car's probes)
    tv,
    cup,
    record,
    number1,
    number2,
    number3,
    jump,
    tvJump,
    heart,
    book,
};
}  // namespace target

inline constexpr int missionTargetCount = target::book + 1;

// Indices of the ten completion flags.
enum MissionFlag : int {
    LampLit = 0,
    HelpSpelled,
    RadioTuned,
    RecordPlayed,
    GlassBroken,
    NumbersDelivered,
    CupBroken,
    TvOn,
    JumpDone,
    BookToppled,
    missionFlagCount
};

// The nine tasks that earn a reward, in the mission menu's order: the value
// is the menu row (1 at the top) and the head-up display's reward slot. The
// jump through the television earns points but has no row.
enum class Task : int { Lamp = 1, PhoneNumbers, Radio, Book, Help, Glass, Television, Cup, Record };

inline constexpr int taskCount = static_cast<int>(Task::Record);
