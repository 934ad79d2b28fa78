// SPDX-License-Identifier: MIT
#include "kit/LevelUpScreen.h"

namespace level_titles {

// Names the level to be bought, not the one reached: an offer at level 3 reads "[Lv4]".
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
    panels_.emplace(level_up_panels::Build(Root(), Data(), std::move(levels)));
    Overlay(panels_->levels.modal.shade);
    Overlay(panels_->confirm.dialog);
}

void LevelUpScreen::BuildHelp(float width, float height) {
    help_.emplace(help_window::Build(
        Root(), Data(), [this] { BtnHelpClose(); }, width, height));
    Overlay(*help_);
}

void LevelUpScreen::LocalizeLevelPanels(const std::string& title) {
    const DataStorage& d = Data();
    level_up_panels::Panels& p = *panels_;
    p.levels.title.text = title;
    p.levels.title.fontSize = d.IsJapanese() ? 36 : 30;
    Widget& confTitle = *p.confirm.dialog.title;  // built with one
    confTitle.fontSize = d.IsJapanese() ? 36 : 28;
    p.confirm.necessary.text = d.Tr("Necessary : ", "必要な物：");
}

void LevelUpScreen::ShowLevelPanel() {
    const DataStorage& d = Data();
    for (int kind : {1, 2}) {
        const LevelOffer offer = Offer(kind);
        const level_up_panels::LevelButton& b = panels_->levels.levels[kind - 1];
        b.title.text = level_titles::Button(offer);
        b.title.fontSize = d.IsJapanese() ? 32 : 26;
        b.text.text = offer.text;
        b.necessary.text = d.Tr("Necessary : ", "必要な物：");
        b.cost.money.text = offer.max ? "----------" : GroupThousands(offer.price);
        b.cost.material.text = offer.max ? "-----" : GroupThousands(offer.material);
        b.cost.money.color = d.money < offer.price ? colors::Red : colors::White;
        b.cost.material.color = offer.materialHeld < offer.material ? colors::Red : colors::White;
    }
}

void LevelUpScreen::HideSitePanels() {
    if (panels_) {
        panels_->levels.modal.Hide();
        panels_->confirm.dialog.Hide();
    }
    if (help_) help_->Hide();
}

void LevelUpScreen::BtnLevelUp() {
    ShowLevelPanel();
    panels_->levels.modal.Show();
}

void LevelUpScreen::BtnLevelUpConf(int kind) {
    if (!CanLevelUp(kind)) return;
    const LevelOffer offer = Offer(kind);
    levelUpCase = kind;
    const level_up_panels::ConfirmPanel& conf = panels_->confirm;
    conf.dialog.title->text = level_titles::Confirmation(offer);
    conf.dialog.message.text = offer.text;
    conf.cost.money.text = GroupThousands(offer.price);
    conf.cost.material.text = GroupThousands(offer.material);
    conf.dialog.Show();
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
    panels_->confirm.dialog.Hide();
}

void LevelUpScreen::BtnLevelUpClose() { panels_->levels.modal.Hide(); }
void LevelUpScreen::BtnHelpOpen() { help_->Show(); }
void LevelUpScreen::BtnHelpClose() { help_->Hide(); }
