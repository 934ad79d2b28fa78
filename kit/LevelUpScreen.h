// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/HelpWindow.h"
#include "kit/LevelUpPanels.h"
#include "kit/PlaceScreen.h"

// One of the two levels a production site sells, as its panels show it.
struct LevelOffer {
    int level = 0;              // bought so far; the next is level + 1
    bool max = false;           // nothing more to buy
    std::int64_t price = 0;     // money for the next level
    std::int64_t material = 0;  // the site's material for the next level
    std::int64_t materialHeld = 0;
    std::string name;         // on the level button ("Food quality")
    std::string confirmName;  // on the confirmation (the mine's field stays "Field")
    std::string text;         // what the level does
};

namespace level_titles {
// "Food quality[Lv2]", or "Food quality[LvMax]" once bought out.
std::string Button(const LevelOffer& offer);
// "- Food quality[Lv2] -"
std::string Confirmation(const LevelOffer& offer);
}  // namespace level_titles

// A production site (the forest, the mine): a screen with the extension
// panels of LevelUpPanels.h and a help window. The kit runs the panels: the
// two level buttons, the confirmation and the purchase; the site says what
// its levels are, whether one may be bought, buys it and shows the result.
class LevelUpScreen : public PlaceScreen {
public:
    using PlaceScreen::PlaceScreen;

    void BtnLevelUp();
    void BtnLevelUpConf(int kind);
    void BtnLevelUpAccept();
    void BtnLevelUpConfClose();
    void BtnLevelUpClose();
    void BtnHelpOpen();
    void BtnHelpClose();

    int levelUpCase = 0;  // the level being confirmed, 0 for none

protected:
    // From BuildContent, in the order the overlays are wanted.
    void BuildLevelPanels(const std::string& materialSprite);
    void BuildHelp(float width = 580, float height = 640);
    // The panels' own texts in the language of the game.
    void LocalizeLevelPanels(const std::string& title);
    void ShowLevelPanel();
    // Hides the level panel, its confirmation and the help: the site as it opens.
    void HideSitePanels();
    // The help window's text, which the site writes.
    Widget& HelpText() { return help_->text; }

    virtual LevelOffer Offer(int kind) const = 0;
    virtual bool CanLevelUp(int kind) const = 0;
    // Buys the next level of `kind`; false (nothing changed) when refused.
    virtual bool BuyLevel(int kind) = 0;
    // After a purchase, before the level panel is drawn again: the sound,
    // the money that went and the counters.
    virtual void OnLevelBought(int kind, const LevelOffer& bought) = 0;

private:
    std::optional<level_up_panels::Panels> panels_;
    std::optional<help_window::HelpWindow> help_;
};
