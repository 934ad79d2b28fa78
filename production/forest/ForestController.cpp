// SPDX-License-Identifier: MIT
#include "production/forest/ForestController.h"

#include <algorithm>

#include "kit/Gains.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/effects/AddTextCntroller.h"
#include "production/forest/ForestLayout.h"

using namespace forest;

ForestController::ForestController(Context& ctx)
    : LevelUpScreen(ctx, scenes::kForest, "Back/forest"),
      status_(Status()),
      time_(ctx.prefs, ctx.clock),
      field_(ctx.random, Food_Case(1)) {}

void ForestController::BuildContent() {
    const ForestLayout::Content content = ForestLayout::BuildContent(Content());
    BuildLevelPanels("Item/013");
    BuildHelp();

    Widget& field = content.field;
    leaves_.Build(field);
    // Pop-ups lie over the figure and the leaves: a picture on top would
    // take the taps meant for the food under it.
    Widget& popLayer = field.AddPanel("PopLayer").Fill();
    popLayer.color = colors::Clear;
    const Widgets& ui = ui_.emplace(Widgets{content, popLayer});
    using namespace ForestLayout;
    const float margin = kPopUpSize / 2 + kPopUpLabelReach;
    field_.SetArea({(layout::kCanvasW - 2 * kFieldInset) / 2 - margin, (kFieldTop - kFieldBottom) / 2 - margin});
    figure_ = &effects_.Add<Anime04Controller>(ui.content.figure, Ctx().random, 60.0f);

    for (Widget* pantry : ui.content.pantry.buttons) pantry->onClick = [this] { BtnPantryFood(); };
    ui.content.harvest.onClick = [this] { BtnHarvest(); };
    ui.content.site.levelUp.onClick = [this] { BtnLevelUp(); };
    ui.content.site.helpOpen.onClick = [this] { BtnHelpOpen(); };
}

void ForestController::OnOpened() {
    DataStorage& d = Ctx().data;
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    for (Widget* pantry : ui_->content.pantry.buttons) pantry->shown = false;
    ui_->content.harvest.shown = false;
    leaves_.Show(false);
    HideSitePanels();
    levelUpCase = 0;
    Localize();
    ShowBreath();

    levels_ = ReadLevels(Ctx().save);
    const CaseWeights weights = Food_Case(levels_.quality);
    field_.SetWeights(weights);
    pantryFood_ = OpenPantry(Ctx().save, Ctx().prefs, time_, levels_, weights, Ctx().random);
    ShowPantry();
    field_.Open(Ctx().prefs.GetFloat(kHarvestTimeKey, 90));

    if (ConsumeFirstHelp("[Forest]")) BtnHelpOpen();
}

void ForestController::Localize() {
    DataStorage& d = Ctx().data;
    const ForestLayout::Content& ui = ui_->content;
    ui.site.breathName.text = d.GetItemName(kBreathItem);
    ui.site.levelUpText.text = d.Tr("Extension", "拡張");
    ui.pantry.title.text = d.Tr("Food pantry", "食料庫");
    ui.pantry.hint.text = d.Tr("Tap the pantry to collect.", "食料庫をタップで回収");
    ui.harvestText.text = d.Tr("Harvest!", "大収穫！");
    LocalizeLevelPanels(d.Tr("- Extension of Forest -", "- 恵みの森の拡張 -"));
    HelpText().text = d.Tr(
        "On the forest of grace screen you can pick up the food you need for running the quest.\n"
        "Even while closing the game, Forest Fairy stocks food in the food pantry. Please collect food from the "
        "food pantry on a regular basis.",
        "恵みの森画面ではクエスト実行に必要な食料を拾う事ができます。\n"
        "ゲームを閉じている間でも森の妖精さんが食料庫に食料を備蓄してくれます。定期的に食料庫から食料を回収してください。");
}

void ForestController::ShowBreath() { ui_->content.site.breathCount.text = std::to_string(Ctx().data.ItemList[kBreathItem]); }

void ForestController::ShowPantry() {
    const ForestLayout::Pantry& pantry = ui_->content.pantry;
    const int shown = PantryButton(levels_.pantry);
    for (int i = 1; i <= ForestLayout::kPantryLooks; ++i) pantry.buttons[i - 1]->shown = i == shown;
    pantry.buttons[shown - 1]->sprite = PantrySprite(levels_.pantry, pantryFood_);
    pantry.count.text = std::to_string(pantryFood_) + " / " + std::to_string(GetPantryMax(levels_.pantry));
}

// Leaves out pop-ups that are finished but not yet erased, so they take up no place under the
// field's limit.
int ForestController::PopFoodCnt() const {
    return static_cast<int>(std::count_if(popUps_.begin(), popUps_.end(),
                                          [](const std::unique_ptr<PopFoodController>& p) { return !p->Finished(); }));
}

void ForestController::Update(float dt) {
    effects_.Update(dt);
    for (auto& p : popUps_) p->Update(dt);
    popUps_.erase(
        std::remove_if(popUps_.begin(), popUps_.end(), [](const std::unique_ptr<PopFoodController>& p) { return p->Finished(); }),
        popUps_.end());
    leaves_.Update(dt);

    spots_.clear();
    for (const auto& p : popUps_)
        if (!p->Finished()) spots_.push_back({0, p->Button()->localOffset.x, p->Button()->localOffset.y});
    const ForestField::Step step = field_.Update(dt, PopFoodCnt(), spots_);
    if (step.popUp) SpawnPopUp(step.item);
    if (step.harvestButtonShows) ui_->content.harvest.shown = true;
    if (step.harvestEnded) EndHarvest();
}

void ForestController::SpawnPopUp(const ForestField::PopUp& item) {
    auto pop = std::make_unique<PopFoodController>(ui_->popLayer, item.foodCase, item.x, item.y);
    PopFoodController* raw = pop.get();
    pop->Button()->onClick = [this, raw] {
        if (const int foodCase = raw->BtnPopItem()) BtnPopFood(foodCase);
    };
    popUps_.push_back(std::move(pop));
}

void ForestController::Float(Widget& panel, const std::string& amount) { AddTextCntroller::Spawn(effects_, panel, amount); }

void ForestController::BtnPopFood(int foodCase) {
    DataStorage& d = Ctx().data;
    if (foodCase == kBreathCase) {
        const long long before = d.ItemList[kBreathItem];
        d.ItemList[kBreathItem] = ClampedAdd(d.ItemList[kBreathItem], 1, DataStorage::kItemMax);
        d.Save("ItemList");
        Float(ui_->content.site.breath, kit::ShownGain(before, d.ItemList[kBreathItem], 1));
        ShowBreath();
    } else if (foodCase >= 1 && foodCase <= 7) {
        const long long before = d.food;
        d.food = ClampedAdd(d.food, GetFood(foodCase), DataStorage::kFoodMax);
        d.Save("food");
        Float(status_.FoodPanel(), kit::ShownGain(before, d.food, GetFood(foodCase)));
        status_.RefreshFood();
    }
    field_.Tapped(foodCase);
    Ctx().audio.PlaySound(kPickSound, d.sound_volume);
}

void ForestController::BtnPantryFood() {
    if (pantryFood_ <= 0) return;
    DataStorage& d = Ctx().data;
    const int before = d.food;
    const int offered = pantryFood_;
    CollectPantry(d, Ctx().prefs, pantryFood_);
    Float(status_.FoodPanel(), kit::ShownGain(before, d.food, offered));
    status_.RefreshFood();
    ShowPantry();
    Ctx().audio.PlaySound(kPickSound, d.sound_volume);
}

void ForestController::BtnHarvest() {
    Widget& button = ui_->content.harvest;
    if (!button.shown) return;
    button.shown = false;
    Ctx().audio.PauseMusic();
    Ctx().audio.PlayMusic(kHarvestMusic, Ctx().data.sound_volume);
    field_.StartHarvest();
    figure_->SetHarvestMode(true);
    leaves_.Show(true);
}

void ForestController::EndHarvest() {
    Ctx().audio.PauseMusic();
    Ctx().audio.PlayMusic(kMusic, Ctx().data.sound_volume);
    figure_->SetHarvestMode(false);
    leaves_.Show(false);
}

// --- levels

LevelOffer ForestController::Offer(int kind) const {
    const DataStorage& d = Ctx().data;
    LevelOffer o;
    o.level = levels_.Of(kind);
    o.max = o.level >= kMaxLevel;
    o.price = GetLevelPrice(kind, o.level);
    o.material = GetLevelBreath(kind, o.level);
    o.materialHeld = d.ItemList[kBreathItem];
    o.name = o.confirmName = kind == kQuality ? d.Tr("Food quality", "食料品質") : d.Tr("Food pantry", "食料庫");
    o.text = kind == kQuality ? d.Tr("Improve the quality of food.", "質の良い食料が収穫しやすくなる")
                              : d.Tr("Increase the capacity of the food pantry.", "食料庫の容量が増加");
    return o;
}

bool ForestController::CanLevelUp(int kind) const { return CheckLevelUp(kind, levels_.Of(kind), Ctx().data) == Refusal::None; }

bool ForestController::BuyLevel(int kind) { return forest::BuyLevel(kind, levels_, Ctx().data, Ctx().save); }

void ForestController::OnLevelBought(int kind, const LevelOffer& bought) {
    if (kind == kPantry) ShowPantry();
    Ctx().audio.PlaySound(kLevelUpSound, Ctx().data.sound_volume);
    Float(status_.MoneyPanel(), "-" + GroupThousands(bought.price));
    status_.RefreshMoney();
    ShowBreath();
}

// --- leaving

void ForestController::LeaveForest() { Leave(Ctx().prefs, time_, field_, pantryFood_); }

void ForestController::OnClose() { LeaveForest(); }

// Leaving moves the untapped food into the pantry, so its display is redrawn. The field's totals
// restart at 0, so a later OnClose does not add the same food again.
void ForestController::OnPause() {
    LeaveForest();
    ShowPantry();
}

// Has to clear the field after OnPause: a pop-up still there could be tapped and pay food that the
// pantry already holds.
void ForestController::Resume() {
    // Pop-ups start again with the next countdown; their food is in the pantry.
    for (auto& p : popUps_) p->Remove();
    popUps_.clear();
}
