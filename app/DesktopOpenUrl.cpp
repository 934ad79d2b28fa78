// SPDX-License-Identifier: MIT
#include <sys/wait.h>

#include <spawn.h>
#include <utility>

#include "app/DesktopDevice.h"

extern char** environ;

void DesktopDevice::OpenUrl(const std::string& url) {
    Reap();
    // Only our own https addresses are opened, through xdg-open and without a shell.
    if (url.rfind("https://", 0) != 0) return;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        unopened_.push_back(url);
        return;
    }
    // Not waited for here: xdg-open may stay until the browser closes.
    openers_.push_back({pid, url});
}

void DesktopDevice::Reap() {
    for (auto it = openers_.begin(); it != openers_.end();) {
        int status = 0;
        const pid_t done = waitpid(it->pid, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        // xdg-open ends with a status other than 0 when no browser took the page.
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) unopened_.push_back(it->url);
        it = openers_.erase(it);
    }
}

std::vector<std::string> DesktopDevice::TakeUnopenedUrls() {
    Reap();
    return std::exchange(unopened_, {});
}

DesktopDevice::~DesktopDevice() {
    // An opener still running belongs to the browser now; a finished one is reaped.
    Reap();
}
