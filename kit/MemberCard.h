// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// How a member is drawn wherever members are listed or examined.
namespace kit {

// The full card inside a window about 600 x 900: Image (portrait), Rank,
// Weapon and Armor (job icons, their level in "Text"), Level, Tensei (the
// rebirth mark), Name, Job, HP, ATK, DEF, SPD (cyan when a skill raises
// them) and Skill1..Skill3.
struct MemberCard {
    Widget& image;
    Widget& rank;
    Widget& weapon;
    Widget& weaponLevel;
    Widget& armor;
    Widget& armorLevel;
    Widget& level;
    Widget& tensei;
    Widget& name;
    Widget& job;
    Widget* stats[4];   // HP, ATK, DEF, SPD
    Widget* skills[3];  // Skill1..Skill3
    void Fill(const MemberData& m, const DataStorage& data) const;
};
MemberCard BuildMemberCard(Widget& window);

// The small tile of a member grid (a card about 150 x 230): Image, Rank,
// Tensei, Name and Job under the portrait, Level and Quest (a badge the
// screen fills, beside the level) at the bottom.
struct MemberTile {
    Widget& tile;
    Widget& image;
    Widget& rank;
    Widget& tensei;
    Widget& name;
    Widget& job;
    Widget& level;
    Widget& quest;
    void Fill(const MemberData& m, const DataStorage& data) const;
    // Marks the tile as chosen (a gold card) or not (parchment).
    void Highlight(bool chosen) const;
};
MemberTile BuildMemberTile(Widget& tile);
// Marks a tile as chosen (a gold card) or not (parchment).
void HighlightMemberTile(Widget& tile, bool chosen);
inline const Color kChosenTile = Color::Rgb255(250, 206, 96);

}  // namespace kit
