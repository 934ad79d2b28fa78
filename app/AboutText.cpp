// SPDX-License-Identifier: MIT
#include "app/AboutText.h"

#include "state/DataStorage.h"

std::string VersionText() {
    return std::string("pigtail (Pig's Tail Guild) ") + PIGTAIL_VERSION + "\n" + "save format " + DataStorage::kSaveVersion +
           "\n" +
           "Copyright (C) 2026-2027 The Pig's Tail Guild developers\n"
           "License MIT: <https://opensource.org/license/mit>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n"
           "The pictures are offered under CC BY 4.0 and CC BY 3.0: see CREDITS.md\n"
           "and LICENSE beside the game's documentation.\n";
}

std::string BugReportText() { return std::string("\nReport bugs to: <") + PIGTAIL_BUG_URL + ">\n"; }

bool WriteAll(std::FILE* out, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written && !std::ferror(out);
}
