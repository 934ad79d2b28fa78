// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <utility>

#include "app/DesktopDevice.h"

// In the browser a page opens in a new tab; under Node there is no window.
void DesktopDevice::OpenUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0) return;
    EM_ASM({
        if (typeof window !== "undefined") window.open(UTF8ToString($0), "_blank", "noopener");
    }, url.c_str());
}

// A tab that did not open is not reported back to the page: nothing to reap.
void DesktopDevice::Reap() {}
std::vector<std::string> DesktopDevice::TakeUnopenedUrls() { return std::exchange(unopened_, {}); }
DesktopDevice::~DesktopDevice() = default;
