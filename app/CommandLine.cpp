// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/Clock.h"

const char* const kUsage =
    "usage: pigtail [--headless] [--data-dir DIR] [--lang en|ja] [--seed N]\n"
    "               [--now YYYY-MM-DDTHH:MM:SS] [--script FILE|-] [--offscreen]\n"
    "               [--renderer auto|gl|software]\n"
    "       pigtail [--data-dir DIR] --export FILE | --import FILE | --restore BACKUP\n"
    "       pigtail --version | --help\n"
    "       pigtail sim [--days N] [--seed S] [--strategy idle|steady|greedy] [--data-dir DIR]\n"
    "                   [--csv FILE] [--plot FILE.svg]   (pigtail sim --help tells more)\n";

const char* const kOptionHelp =
    "  --headless          run without a window, driven by a script\n"
    "  --data-dir DIR      keep the save in DIR instead of ~/.local/share/pigtail\n"
    "  --lang en|ja        play in English or Japanese instead of the system language\n"
    "  --seed N            fix the random numbers (a whole number)\n"
    "  --now TIME          start a scripted run at TIME (YYYY-MM-DDTHH:MM:SS)\n"
    "  --script FILE|-     run driver commands from FILE, or from standard input\n"
    "  --offscreen         draw a scripted run without a display (for screenshots)\n"
    "  --renderer WAY      how the window draws: auto (the default: the graphics card, and Mesa's software OpenGL held to one "
    "thread, its cheapest), gl (OpenGL as its driver sets it up) or software (SDL's own renderer)\n"
    "  --export FILE       write the whole save into FILE, to carry or keep it\n"
    "  --import FILE       check FILE completely, then make it the save (the old one is kept in backups/)\n"
    "  --restore BACKUP    make a backup folder from backups/ the save (the old one is kept)\n"
    "  --version           print the game's version\n"
    "  --help, -h          print this help\n";

namespace {
// Exactly "YYYY-MM-DDTHH:MM:SS": the number reader alone would let signs and spaces in.
bool IsIsoShape(const std::string& v) {
    // In the pattern a 'd' takes one digit and other characters stand for themselves:
    // "2026-01-01T09:00:00" fits, while "2026-1-1T9:00:00" already fails on its length. Whether
    // month 13 exists is left to ticks::ParseIso.
    const char* shape = "dddd-dd-ddTdd:dd:dd";
    if (v.size() != std::char_traits<char>::length(shape)) return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (shape[i] == 'd' ? (v[i] < '0' || v[i] > '9') : v[i] != shape[i]) return false;
    return true;
}
}  // namespace

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // "--lang=ja" is "--lang ja", as in other GNU-style programs.
        std::optional<std::string> joined;
        if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            joined = a.substr(eq + 1);
            a.resize(eq);
        }
        auto value = [&](std::string& into) {
            if (joined) {
                into = *joined;
                joined.reset();
                return true;
            }
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--renderer") {
            if (!value(out.renderer)) return false;
            if (out.renderer != "auto" && out.renderer != "gl" && out.renderer != "software")
                return error = "--renderer takes auto, gl or software", false;
        } else if (a == "--offscreen") {
            out.offscreen = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--export" || a == "--import" || a == "--restore") {
            if (out.action != SaveAction::None) return error = "--export, --import and --restore go alone", false;
            if (!value(out.actionFile)) return false;
            if (out.actionFile.empty()) return error = a + " needs a file", false;
            out.action = a == "--export" ? SaveAction::Export : a == "--import" ? SaveAction::Import : SaveAction::Restore;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
            if (out.dataDir.empty()) return error = "--data-dir needs a folder", false;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (v == "ja") out.language = "Japanese";
            else if (v == "en") out.language = "English";
            else return error = "--lang takes en or ja", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            errno = 0;
            unsigned long long s = std::strtoull(v.c_str(), &end, 10);
            // strtoull would take " -5" as a huge number and clip what is too long.
            if (v.empty() || v[0] < '0' || v[0] > '9' || *end || errno == ERANGE)
                return error = "--seed takes a whole number from 0 to 18446744073709551615", false;
            out.seed = s;
        } else if (a == "--now") {
            if (!value(v)) return false;
            std::int64_t t;
            if (!IsIsoShape(v) || !ticks::ParseIso(v.c_str(), t)) return error = "--now takes YYYY-MM-DDTHH:MM:SS", false;
            out.nowTicks = t;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
        if (joined) return error = a + " takes no value", false;
    }
    if (out.action != SaveAction::None && (out.headless || !out.script.empty() || out.offscreen))
        return error = "--export, --import and --restore do not start the game; leave out --headless and --script", false;
    return true;
}

std::istream* OpenScript(const CommandLine& cl, std::ifstream& file) {
    // Null here means that no script was asked for; further down it means that the named one
    // cannot be read. An empty cl.script tells the caller which it was.
    if (cl.script.empty()) return cl.headless ? &std::cin : nullptr;
    if (cl.script == "-") return &std::cin;
    // A folder opens like an empty file and would pass as a script without lines.
    std::error_code ec;
    if (std::filesystem::is_directory(cl.script, ec)) return nullptr;
    // The caller owns `file`, and the returned pointer is good only as long as that stream lives.
    file.open(cl.script);
    return file ? &file : nullptr;
}
