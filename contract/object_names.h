// The names the game finds the level's objects by, shared by the game and the
// data generator: the level file, the texture names (relative to models/)
// that double as object names, the alternative textures the tasks switch to,
// and the pointers' names. The generator gives these names to exactly the
// objects meant to be found; any other object must use another name.
//
// Header-only, standard library only; like all of contract/, below every
// layer of the game and open to the data generator.
#pragma once

#include <array>

namespace names {

// Relative to the working directory.
inline constexpr const char* levelFile = "levels/Level.txt";

// Darkened while the lamp is off: each has an alternative below.
inline constexpr std::array<const char*, 2> bookFences = {
    "obj_textures/book_fence_1_CompleteMap.tga",
    "obj_textures/book_fence_2_CompleteMap.tga",
};
inline constexpr const char* openBook = "obj_textures/book_open_1_CompleteMap.tga";
inline constexpr const char* standingBook = "obj_textures/book_standing_8_CompleteMap.tga";
inline constexpr const char* table = "obj_textures/table_2_CompleteMap.tga";
inline constexpr std::array<const char*, 5> lampLitObjects = {bookFences[0], bookFences[1], openBook, standingBook,
                                                              table};

// The letters H, E, L and P, and the spare key the game hides.
inline constexpr std::array<const char*, 4> letterKeys = {
    "obj_textures/key_1_CompleteMap.tga",
    "obj_textures/key_2_CompleteMap.tga",
    "obj_textures/key_3_CompleteMap.tga",
    "obj_textures/key_4_CompleteMap.tga",
};
inline constexpr const char* spareKey = "obj_textures/key_5_CompleteMap.tga";
inline constexpr const char* notebook = "obj_textures/notebook_1_CompleteMap.tga";

inline constexpr const char* radioNeedle = "obj_textures/radio_1a_pointer_CompleteMap.tga";  // moves along z
inline constexpr const char* radioDial = "obj_textures/radio_1a_chooser_CompleteMap.tga";    // turns about z
inline constexpr const char* record = "obj_textures/lp_1_CompleteMap.tga";

// The three phone-number notes, and the delivered numbers the game hides
// until the phone shows them.
inline constexpr std::array<const char*, 3> phoneNotes = {
    "obj_textures/tel_nr_1a_CompleteMap.tga",
    "obj_textures/tel_nr_2a_CompleteMap.tga",
    "obj_textures/tel_nr_3a_CompleteMap.tga",
};
inline constexpr std::array<const char*, 3> deliveredNumbers = {
    "obj_textures/tel_nr_1b_CompleteMap.tga",
    "obj_textures/tel_nr_2b_CompleteMap.tga",
    "obj_textures/tel_nr_3b_CompleteMap.tga",
};

inline constexpr const char* wholeCup = "obj_textures/cup_1br_CompleteMap.tga";
inline constexpr const char* brokenCup = "obj_textures/cup_1_broken_CompleteMap.tga";  // hidden at start
inline constexpr const char* television = "obj_textures/TV_1_off_CompleteMap.tga";
inline constexpr const char* televisionSwitch = "obj_textures/TV_1h_schalter_CompleteMap.tga";
inline constexpr const char* fallingBook = "obj_textures/book_mobileB_CompleteMap.tga";
// Every object of this name gets a push box.
inline constexpr const char* glass = "obj_textures/glas_CompleteMap.tga";

// The textures the tasks switch to, in the order the game appends them to the
// level's texture table: the darkened looks, the switched-on screen, then the
// notebook's letter stages.
inline constexpr std::array<const char*, 2> bookFencesDark = {
    "obj_textures/alternativeMaps/book_fence_1_Dark01Map.tga",
    "obj_textures/alternativeMaps/book_fence_2_Dark01Map.tga",
};
inline constexpr const char* openBookDark = "obj_textures/alternativeMaps/book_open_1_Dark01Map.tga";
inline constexpr const char* standingBookDark = "obj_textures/alternativeMaps/book_standing_8_Dark01Map.tga";
inline constexpr const char* tableDark = "obj_textures/alternativeMaps/table_2_Dark01Map.tga";
inline constexpr const char* televisionOn = "obj_textures/alternativeMaps/TV_1_on_CompleteMap.tga";
inline constexpr std::array<const char*, 4> notebookStages = {
    "obj_textures/alternativeMaps/notebook_1_H.tga",
    "obj_textures/alternativeMaps/notebook_1_HE.tga",
    "obj_textures/alternativeMaps/notebook_1_HEL.tga",
    "obj_textures/alternativeMaps/notebook_1_HELP.tga",
};
inline constexpr std::array<const char*, 10> alternativeTextures = {
    bookFencesDark[0], bookFencesDark[1], openBookDark,      standingBookDark,  tableDark,
    televisionOn,      notebookStages[0], notebookStages[1], notebookStages[2], notebookStages[3],
};
// The objects alternatives 0 to 5 belong to; the letter stages go to every
// notebook.
inline constexpr std::array<const char*, 6> alternativeOwners = {bookFences[0], bookFences[1], openBook,
                                                                 standingBook,  table,         television};

// The pointer names (after "#Pointer_" in the level file), each above its
// task's object.
inline constexpr const char* lampPointer = "lamp";
inline constexpr const char* telephonePointer = "telephone";
inline constexpr std::array<const char*, 3> phoneNotePointers = {"telnumber1", "telnumber2", "telnumber3"};
inline constexpr const char* radioPointer = "radio";
inline constexpr const char* bookPointer = "book";
inline constexpr const char* notebookPointer = "notebook";
inline constexpr std::array<const char*, 4> letterKeyPointers = {"keyh", "keye", "keyl", "keyp"};
inline constexpr const char* glassPointer = "glas";
inline constexpr const char* televisionPointer = "tv";
inline constexpr const char* televisionJumpPointer = "tvjump";
inline constexpr const char* cupPointer = "cup";
inline constexpr const char* recordPointer = "lp";
// In the order of the head-up display's pointer slots.
inline constexpr std::array<const char*, 17> pointers = {
    lampPointer,          telephonePointer,     phoneNotePointers[0], phoneNotePointers[1], phoneNotePointers[2],
    radioPointer,         bookPointer,          notebookPointer,      letterKeyPointers[0], letterKeyPointers[1],
    letterKeyPointers[2], letterKeyPointers[3], glassPointer,         televisionPointer,    televisionJumpPointer,
    cupPointer,           recordPointer,
};

}  // namespace names
