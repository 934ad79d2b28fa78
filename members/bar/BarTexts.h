// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "members/bar/CharaData.h"
#include "state/DataStorage.h"

// The bar's own texts in the current language.
namespace BarTexts {

// "Invite to guild(2/5)" / "ギルドに勧誘する（空き部屋:3)"; rewritten after a hire
// the Japanese line closes with a full-width "）".
std::string ListTitle(const DataStorage& data, bool afterHire);
// "<name>\nbecame a fellow." / "<name>が\n仲間になりました。"
std::string Hired(const DataStorage& data, const std::string& name);
std::string DormitoryFull(const DataStorage& data);
std::string Renewed(const DataStorage& data);

struct RenewalConfirm {
    std::string title, message, yes, no;
};
RenewalConfirm Renewal(const DataStorage& data, bool paid);
std::string HelpTitle(const DataStorage& data);
std::string Help(const DataStorage& data);

// "Skill[2] : " / "スキル２："
std::string SkillLabel(const DataStorage& data, int slot);

}  // namespace BarTexts
