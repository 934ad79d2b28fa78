// SPDX-License-Identifier: MIT
#include "platform/ProcessMemory.h"

#include <cstdio>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#define PIGTAIL_PROC_MEMORY 1
#endif

ProcessMemory ProcessMemory::Now() {
    ProcessMemory m;
#ifdef PIGTAIL_PROC_MEMORY
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            long kb = 0;
            if (std::strncmp(line, "VmRSS:", 6) == 0 && std::sscanf(line + 6, "%ld", &kb) == 1) {
                m.residentMb = static_cast<double>(kb) / 1024.0;
                m.known = true;
                break;
            }
        }
        std::fclose(f);
    }
    m.heapMb = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
#endif
    return m;
}

std::string ProcessMemory::Describe() const {
    if (!known) return "unknown";
    char text[96];
    std::snprintf(text, sizeof text, "resident %.1f MB, heap %.1f MB", residentMb, heapMb);
    return text;
}
