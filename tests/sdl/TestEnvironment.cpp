// SPDX-License-Identifier: MIT
// Before main: the front-end tests draw offscreen and play into SDL's dummy
// audio device, whatever display the machine has.
#include <cstdlib>

namespace {
const bool kOffscreen = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The drivers SDL loads at run time keep a fixed few kilobytes past their
// unload, with no frames to blame; leaks in our own code are caught by the
// rest of the suite, which runs with leak detection on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
