// SPDX-License-Identifier: MIT
#include "shell/system/SystemSettings.h"

#include <algorithm>

#include "kit/AwayReport.h"

namespace system_settings {

// Each bound belongs to the lower step, so a volume from StepVolume returns to its own step: step
// 3 gives 0.6, which is not above 0.6, and comes back as 3.
int VolumeStep(float volume) {
    if (volume <= 0.0f) return 0;
    if (volume <= 0.2f) return 1;
    if (volume <= 0.4f) return 2;
    if (volume <= 0.6f) return 3;
    if (volume <= 0.8f) return 4;
    return 5;
}

// The cast comes before the division; in whole numbers steps 1 to 4 would all give 0.
float StepVolume(int step) { return static_cast<float>(std::clamp(step, 0, kVolumeSteps)) / kVolumeSteps; }

const char* VolumeIcon(float volume) { return volume > 0 ? "Icon/sound_on" : "Icon/sound_off"; }

int ToggleDayEndDialog(int dayEndDialog) { return dayEndDialog <= 0 ? 1 : 0; }

Language StoredLanguage(PrefStore& prefs) {
    const std::string v = prefs.GetString(kLanguageKey, "");
    if (v == "English") return Language::English;
    if (v == "Japanese") return Language::Japanese;
    // An unknown stored name also counts as the system's language.
    return Language::System;
}

void StoreLanguage(PrefStore& prefs, Language choice) {
    prefs.SetString(kLanguageKey, choice == Language::English ? "English" : choice == Language::Japanese ? "Japanese" : "");
    prefs.Save();
}

std::string LanguageName(Language choice, const std::string& systemLanguage) {
    switch (choice) {
        case Language::English: return "English";
        case Language::Japanese: return "Japanese";
        case Language::System: break;
    }
    // Only Japanese is kept; a system set to "French" gets "English".
    return systemLanguage == "Japanese" ? "Japanese" : "English";
}

std::string StartLanguage(PrefStore& prefs, const std::string& systemLanguage) {
    prefs.SetString(kSystemLanguageKey, systemLanguage);
    return LanguageName(StoredLanguage(prefs), systemLanguage);
}

std::string SystemLanguage(PrefStore& prefs, const std::string& fallback) {
    const std::string found = prefs.GetString(kSystemLanguageKey, "");
    return found.empty() ? fallback : found;
}

bool AwaySummaryOn(PrefStore& prefs) { return prefs.GetInt(kAwaySettingKey, 1) != 0; }

void StoreAwaySummary(PrefStore& prefs, bool on) {
    prefs.SetInt(kAwaySettingKey, on ? 1 : 0);
    prefs.Save();
}

}  // namespace system_settings
