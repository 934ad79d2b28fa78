// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "kit/MemberRow.h"
#include "kit/PlaceScreen.h"
#include "kit/ScreenFrame.h"
#include "kit/effects/EffectList.h"
#include "platform/Task.h"

// The smithy ("ShopKajiForm"), reached from the shop hub: a member's weapon
// or armour raised one level for ores, a second material and money, up to
// the smithy's own level. An upgrade plays a 2.5 s sequence during which the
// dialog takes no press.
class ShopKajiController final : public PlaceScreen {
public:
    static constexpr const char* kUpgradeSound = "se_kaji";
    static constexpr float kUpgradeSeconds = 2.5f;

    explicit ShopKajiController(Context& ctx);
    void Update(float dt) override { effects_.Update(dt); }

    void BtnSelectConf(int index);
    // 0 the weapon block, 1 the armour block.
    void BtnConfAccept(int equip);
    void BtnConfClose();

    int SelectNode = 0;
    int kajiFlg = 1;  // 0 while an upgrade plays

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    // One block of the dialog (BtnWeapon, BtnArmor): the next level on the
    // equipment's icon, the bonus it brings and three requirement lines.
    struct Block {
        Widget& button;
        Widget& icon;
        Widget& level;
        Widget& effect;
        Widget* images[3];
        Widget* lines[3];
    };
    struct ConfPanel {
        layout::ModalWindow modal;
        Block blocks[2];  // weapon, armour
    };
    struct Widgets {
        Widget& smithyLevel;  // KajiLevel
        Widget& list;         // MemberList
        ConfPanel conf;
    };

    ConfPanel BuildConfPanel();
    Block BuildBlock(Widget& win, const char* name, float top, int equip);
    void CreateMemberList();
    void DrawBlocks(int job, int weaponLv, int armorLv);
    Task kajiEffect(int job, int weaponLv, int armorLv);

    EffectList effects_;
    std::optional<Widgets> ui_;
    std::map<int, MemberRow::Parts> rows_;  // the listed members' rows, by roster position
};
