// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>

// What to do with the save instead of playing.
enum class SaveAction { None, Export, Import, Restore };

// pigtail [--headless] [--data-dir DIR] [--lang en|ja] [--seed N]
//         [--now YYYY-MM-DDTHH:MM:SS] [--script FILE|-] [--offscreen]
// pigtail [--data-dir DIR] --export FILE | --import FILE | --restore BACKUP
// pigtail --version | --help
struct CommandLine {
    bool headless = false;
    bool offscreen = false;
    std::string renderer = "auto";  // auto, gl or software (see --help)
    std::string dataDir;            // empty: the XDG data folder
    std::string language;           // "Japanese"/"English"; empty: from the locale
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> nowTicks;
    std::string script;  // FILE, "-" for standard input, empty for none
    bool help = false;
    bool version = false;
    SaveAction action = SaveAction::None;
    std::string actionFile;  // the file of --export / --import, the folder of --restore
};

// False with a message for a wrong option.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
extern const char* const kUsage;
// One line per option, for --help (after kUsage).
extern const char* const kOptionHelp;

// The script to run: the file, standard input for "-" (and for a headless run
// without --script), or none. Null when a named script cannot be read.
std::istream* OpenScript(const CommandLine& cl, std::ifstream& file);
