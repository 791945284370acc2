// Shared by the asset fuzz targets: a check that stops the run with a message
// (so libFuzzer keeps the input), and console output switched off.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>

#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)

// The readers report every malformed line; with millions of inputs that is
// only noise (and slow). A stream without a buffer swallows it all.
inline void silenceConsole() { std::cout.rdbuf(nullptr); }
