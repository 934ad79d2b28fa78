// SPDX-License-Identifier: MIT
#pragma once
#include "kit/Dialogs.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "production/mine/MineRules.h"

// The mine's widgets, built once and handed to the controller as handles:
// the soul counter, the ore counters, the ten slots (MineObject0..9 with
// ObjBtnSelect, ObjBtnShort, ObjBtnMine, ObjTimeBar and ObjBonus each), the
// double-yield button BtnBonus, the seed list's panel (SeedPanel/Window:
// TitleText, SeedList, BtnSelectClose) and the shortening question
// ShortPanel with its cost.
namespace MineLayout {

struct Slot {
    Widget& panel;  // MineObjectK: shown once the field reaches it
    Widget& plant;  // ObjBtnSelect
    Widget& plantText;
    Widget& grow;              // ObjBtnShort: the seed's picture while it grows
    Widget& harvest;           // ObjBtnMine: the ore, once ready
    kit::ProgressBar timeBar;  // ObjTimeBar
    Widget& bonus;             // ObjBonus: "x2"
};

// The strip along the top: the Ore soul counter, the extension and help buttons.
struct SiteBar {
    Widget& soul;
    Widget& soulName;
    Widget& soulCount;
    Widget& levelUp;
    Widget& levelUpText;
    Widget& helpOpen;
};

struct OreCounter {
    Widget& cell;   // OreK: where a harvest's "+1" rises
    Widget& count;  // TextK
};

struct Content {
    SiteBar site;
    Widget& oreTitle;
    OreCounter ores[mine::kOreKinds];
    Slot slots[mine::kSlots];
    Widget& bonus;  // BtnBonus
    Widget& bonusText;
};

struct SeedPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& list;  // SeedList
    Widget& close;
};

// One seed's row of the list: picture, name, stock and growth time.
struct SeedRow {
    Widget& image;
    Widget& name;
    Widget& time;
    Widget& count;
};

// The question before manastones cut a growth short, with what it costs.
struct ShortPanel {
    kit::ConfirmDialog dialog;
    Widget& necessary;
    Widget& cost;
};

// Into the content area between the place title and the bottom bar.
Content BuildContent(Widget& content);
// The seed list's shade on `root`, its close button not wired yet.
SeedPanel BuildSeedPanel(Widget& root);
// The shortening question on `root` (its texts and buttons from `ask`).
ShortPanel BuildShortPanel(Widget& root, ConfirmSpec ask);
SeedRow FillSeedRow(Widget& row);
// The harvest button of a slot drawn at `scale` (0.7 small seeds, 1.0 large).
void SetHarvestScale(Widget& button, float scale);

}  // namespace MineLayout
