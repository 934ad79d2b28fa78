// SPDX-License-Identifier: MIT
#include "kit/LevelUpScreen.h"

#include "kit/HelpWindow.h"
#include "kit/LevelUpPanels.h"

namespace level_titles {

std::string Button(const LevelOffer& offer) {
    if (offer.max) return offer.name + "[LvMax]";
    return offer.name + "[Lv" + std::to_string(offer.level + 1) + "]";
}

std::string Confirmation(const LevelOffer& offer) {
    return "- " + offer.confirmName + "[Lv" + std::to_string(offer.level + 1) + "] -";
}

}  // namespace level_titles

void LevelUpScreen::BuildLevelPanels(const std::string& materialSprite) {
    LevelUpPanelSpec levels;
    levels.materialSprite = materialSprite;
    levels.onLevel = [this](int kind) { BtnLevelUpConf(kind); };
    levels.onClose = [this] { BtnLevelUpClose(); };
    levels.onAccept = [this] { BtnLevelUpAccept(); };
    levels.onCancel = [this] { BtnLevelUpConfClose(); };
    Overlay(level_up_panels::Build(Root(), Data(), std::move(levels)));
    Overlay(Root().Child("LevelUpConfPanel"));
}

void LevelUpScreen::BuildHelp(float width, float height) {
    Overlay(help_window::Build(Root(), Data(), [this] { BtnHelpClose(); }, width, height));
}

void LevelUpScreen::LocalizeLevelPanels(const std::string& title) {
    const DataStorage& d = Data();
    Widget& lv = Root().Child("LevelUpPanel/Window");
    lv.Child("TitleText").text = title;
    lv.Child("TitleText").fontSize = d.IsJapanese() ? 36 : 30;
    Widget& conf = Root().Child("LevelUpConfPanel/Window");
    conf.Child("TitleText").fontSize = d.IsJapanese() ? 36 : 28;
    conf.Child("Necessary").text = d.Tr("Necessary : ", "必要な物：");
}

void LevelUpScreen::ShowLevelPanel() {
    const DataStorage& d = Data();
    for (int kind : {1, 2}) {
        const LevelOffer offer = Offer(kind);
        Widget& b = Root().Child("LevelUpPanel/Window/BtnLevelUp" + std::to_string(kind));
        b.Child("Title").text = level_titles::Button(offer);
        b.Child("Title").fontSize = d.IsJapanese() ? 32 : 26;
        b.Child("Text").text = offer.text;
        b.Child("Necessary").text = d.Tr("Necessary : ", "必要な物：");
        b.Child("MoneyText").text = offer.max ? "----------" : GroupThousands(offer.price);
        b.Child("MaterialText").text = offer.max ? "-----" : GroupThousands(offer.material);
        b.Child("MoneyText").color = d.money < offer.price ? colors::Red : colors::White;
        b.Child("MaterialText").color = offer.materialHeld < offer.material ? colors::Red : colors::White;
    }
}

void LevelUpScreen::BtnLevelUp() {
    ShowLevelPanel();
    Root().Child("LevelUpPanel").shown = true;
}

void LevelUpScreen::BtnLevelUpConf(int kind) {
    if (!CanLevelUp(kind)) return;
    const LevelOffer offer = Offer(kind);
    levelUpCase = kind;
    Widget& conf = Root().Child("LevelUpConfPanel/Window");
    conf.Child("TitleText").text = level_titles::Confirmation(offer);
    conf.Child("MsgText").text = offer.text;
    conf.Child("MoneyText").text = GroupThousands(offer.price);
    conf.Child("MaterialText").text = GroupThousands(offer.material);
    Root().Child("LevelUpConfPanel").shown = true;
}

void LevelUpScreen::BtnLevelUpAccept() {
    if (levelUpCase < 1) return;
    const int kind = levelUpCase;
    const LevelOffer bought = Offer(kind);
    if (!bought.max && Data().money < bought.price) return Refuse(Shortage::Money);
    if (!bought.max && bought.materialHeld < bought.material) return Refuse(Shortage::Materials);
    if (!BuyLevel(kind)) return;
    OnLevelBought(kind, bought);
    ShowLevelPanel();
    BtnLevelUpConfClose();
}

void LevelUpScreen::BtnLevelUpConfClose() {
    levelUpCase = 0;
    Root().Child("LevelUpConfPanel").shown = false;
}

void LevelUpScreen::BtnLevelUpClose() { Root().Child("LevelUpPanel").shown = false; }
void LevelUpScreen::BtnHelpOpen() { Root().Child("HelpPanel").shown = true; }
void LevelUpScreen::BtnHelpClose() { Root().Child("HelpPanel").shown = false; }
