#pragma once

#include <cstdlib>

// A harness's own check: a broken property aborts, which libFuzzer reports as a finding with its input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}
