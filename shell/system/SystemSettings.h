// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/SaveStore.h"
#include "state/StoredKeys.h"

// The player's settings, without widgets: the volume in six steps, the
// day-end confirmation, and the language of the texts.
namespace system_settings {

inline constexpr int kVolumeSteps = 5;  // steps 0..5

// The slider step of a stored volume: 0 for 0 or less, 1 up to 0.2, 2 up to
// 0.4, 3 up to 0.6, 4 up to 0.8, 5 above.
int VolumeStep(float volume);
// The volume of a step (step / 5); steps outside 0..5 count as the nearest.
float StepVolume(int step);
// "Icon/sound_on" while there is any volume, else "Icon/sound_off".
const char* VolumeIcon(float volume);
// The day-end confirmation after a toggle: 1 becomes 0, 0 or less becomes 1.
int ToggleDayEndDialog(int dayEndDialog);

// The guild home's "While you were away" panel, on unless switched off
// (preference store); a change is made durable at once.
bool AwaySummaryOn(PrefStore& prefs);
void StoreAwaySummary(PrefStore& prefs, bool on);

// The language: the system's, or one the player chose. The choice lives in
// the preference store under kLanguageKey ("" the system's, "English",
// "Japanese"); it applies from the next screen on, and at start-up unless
// the command line names a language.
enum class Language { System = 0, English = 1, Japanese = 2 };
inline constexpr const char* kLanguageKey = stored_keys::Owned(stored_keys::Prefs, "Language");
inline constexpr const char* kSystemLanguageKey = stored_keys::Owned(stored_keys::Prefs, "LanguageOfSystem");
Language StoredLanguage(PrefStore& prefs);
void StoreLanguage(PrefStore& prefs, Language choice);
// The language name ("English" / "Japanese") the choice stands for.
std::string LanguageName(Language choice, const std::string& systemLanguage);
// At start-up: notes the system's language (for choosing "the system's"
// later) and gives the language to start in.
std::string StartLanguage(PrefStore& prefs, const std::string& systemLanguage);
// The system's language as last noted at start-up; `fallback` when it
// never was (every run so far named its language on the command line).
std::string SystemLanguage(PrefStore& prefs, const std::string& fallback);

}  // namespace system_settings
