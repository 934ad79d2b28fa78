// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// What the running game holds in memory, as the system counts it: resident
// pages (every mapping: its own heap, the libraries, the graphics driver)
// and the bytes its heap has handed out. Unknown (0, known false) where the
// system does not say (a browser).
struct ProcessMemory {
    bool known = false;
    double residentMb = 0;  // VmRSS
    double heapMb = 0;      // bytes in use by malloc, every arena

    static ProcessMemory Now();
    // "resident 118.4 MB, heap 21.0 MB", or "unknown".
    std::string Describe() const;
};
