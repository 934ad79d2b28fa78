// SPDX-License-Identifier: MIT
#include "app/DesktopDevice.h"

#include <cstdio>
#include <cstdlib>

std::string LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}
