#pragma once

#include <cstdio>
#include <cstdlib>

// A property that does not hold: say which and where, then abort so that libFuzzer reports the
// input that broke it and saves it as a crash file.
#define CHECK(condition)                                                                       \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
