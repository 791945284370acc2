// The clocks of the frame benchmark: the CPU time of the whole process (every
// thread, so Mesa's rasteriser workers count) and the wall clock, in seconds.
#pragma once

#include <time.h>

inline double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

inline double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}
