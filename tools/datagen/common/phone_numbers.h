// The three phone numbers of the phone task. The notes the car carries on the
// head-up display and the notes lying in the room show the same numbers, so
// both generators take them from here. 555-01xx numbers are reserved for
// fiction and reach no one.
#pragma once

inline constexpr int phoneNumberCount = 3;
inline constexpr const char* phoneNumbers[phoneNumberCount] = {"555-0142", "555-0178", "555-0193"};
