// SPDX-License-Identifier: MIT
#pragma once
#include <span>
#include <string>
#include <string_view>

// The story scenes as data: one row per step, played in order by the
// EventController. A row says who speaks, who stands in front, which picture
// the other speaker shows, and the line in both languages.
enum class Speaker { None, Stranger, Player, Bruno, Selene, King };

// Which figure is drawn above the other; Keep leaves the previous order.
enum class Front { Keep, Player, Other };

enum class StepKind {
    Line,       // writes a line and waits for a tap
    Entrance,   // the newcomer rises into view, then the script moves on by itself
    NameEntry,  // the name entry; moves on once a valid name is given
    Leave,      // back to the guild home
};

enum class EventMusic { Opening, Boss, Finale };

struct EventStep {
    StepKind kind = StepKind::Line;
    Speaker speaker = Speaker::None;
    Front front = Front::Keep;
    const char* rightPicture = nullptr;  // picture of the other speaker; nullptr keeps it
    const char* en = "";                 // the line after the speaker's name; "{name}" is the player's name
    const char* ja = "";
    bool startMusic = false;
    bool showWindow = false;    // shows the figures and the text window
    bool masterLeaves = false;  // the old guild master flies off
};

struct EventScript {
    std::string_view name;
    EventMusic music;
    std::span<const EventStep> steps;
};

// nullptr for a name that plays nothing.
const EventScript* FindEventScript(std::string_view eventName);

// "Bruno :\n" / "ブルーノ：\n"; the player's prefix is their name.
std::string SpeakerPrefix(Speaker speaker, const std::string& charaName, bool japanese);
// The whole line of a step, speaker's name first, "{name}" replaced once per
// occurrence (a name that itself holds "{name}" is not expanded again).
std::string ComposeLine(const EventStep& step, const std::string& charaName, bool japanese);
