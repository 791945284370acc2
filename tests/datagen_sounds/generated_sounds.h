// Runs the data generator's real "sounds" part (registered exactly as in the
// datagen program) into temporary folders, once per test run.
// Depends on tools/datagen/data_part.h.
#pragma once

#include <filesystem>

// The folder of a first and of a second, independent generation.
const std::filesystem::path& firstGeneration();
const std::filesystem::path& secondGeneration();
// How many parts named "sounds" registered themselves.
int soundsPartCount();
