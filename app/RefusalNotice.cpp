// SPDX-License-Identifier: MIT
#include "app/RefusalNotice.h"

#include <sstream>
#include <vector>

namespace refusal_notice {

bool WantsMessageBox(const CommandLine& cl, bool stdinIsTerminal, bool stderrIsTerminal) {
    const bool playing = !cl.headless && !cl.offscreen && cl.script.empty() && cl.action == SaveAction::None;
    return playing && !stdinIsTerminal && !stderrIsTerminal;
}

std::string InLanguage(const std::string& bilingual, const std::string& language) {
    std::vector<std::string> lines;
    std::istringstream in(bilingual);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() < 2) return bilingual;
    std::string kept;
    for (std::size_t i = language == "Japanese" ? 1 : 0; i < lines.size(); i += 2) kept += (kept.empty() ? "" : "\n") + lines[i];
    return kept;
}

std::string Title(const std::string& language) { return language == "Japanese" ? "豚のしっぽギルド" : "Pig's Tail Guild"; }

}  // namespace refusal_notice
