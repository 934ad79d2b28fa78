#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "app/DesktopDevice.h"

extern char** environ;

void DesktopDevice::OpenUrl(const std::string& url) {
    // Only our own https addresses are opened, through xdg-open and without a shell.
    if (url.rfind("https://", 0) != 0) return;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "pigtail: could not open %s (xdg-open is missing)\n", url.c_str());
        return;
    }
    // Reap it without blocking the game: xdg-open returns at once.
    int status;
    waitpid(pid, &status, WNOHANG);
}
