// SPDX-License-Identifier: MIT
#include "production/mine/MineController.h"

#include "kit/Dialogs.h"
#include "kit/Gains.h"
#include "kit/NumberText.h"
#include "kit/ProgressBar.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "production/mine/MineLayout.h"
#include "production/mine/MineRules.h"
#include "production/mine/PopMineController.h"

namespace {
std::string Sprite(int item) { return "Item/" + kit::ThreeDigits(item); }
}  // namespace

MineController::MineController(Context& ctx)
    : LevelUpScreen(ctx, scenes::kMine, "Back/mine"),
      status_(Status()),
      time_(ctx.prefs, ctx.clock),
      slots_(ctx.data, ctx.save, ctx.prefs, time_) {}

void MineController::BuildContent() {
    DataStorage& d = Ctx().data;
    Widget& root = Root();
    ConfirmSpec shorten{
        .message =
            d.Tr("Do you shorten the time to\nharvest using manastones?", "魔石を使用して\n収穫までの時間を短縮しますか？"),
        .yes = d.Tr("Shorten", "短縮する"),
        .no = d.Tr("No", "やめる"),
        .onYes = [this] { BtnShortTime(); },
        .onNo = [this] { BtnShortClose(); },
        .height = 440,
    };
    // Built in this order: the content, then the seed list and the question over it.
    MineLayout::Content content = MineLayout::BuildContent(Content());
    MineLayout::SeedPanel seeds = MineLayout::BuildSeedPanel(root);
    MineLayout::ShortPanel ask = MineLayout::BuildShortPanel(root, std::move(shorten));
    const Widgets& ui = ui_.emplace(Widgets{content, seeds, ask});

    Overlay(ui.seeds.modal.shade);
    kit::WireCloseButton(ui.seeds.close, d, [this] { BtnSelectClose(); });
    Overlay(ui.shorten.dialog);
    ui.shorten.necessary.text = d.Tr("Necessary : ", "必要な物：");
    BuildLevelPanels("Item/014");
    BuildHelp(580, 680);

    for (int k = 0; k < MineSlots::kSlotCount; ++k) {
        const MineLayout::Slot& slot = ui.content.slots[k];
        slot.plant.onClick = [this, k] { BtnSelect(k); };
        slot.grow.onClick = [this, k] { BtnShort(k); };
        slot.harvest.onClick = [this, k] { BtnMine(k); };
    }
    ui.content.bonus.onClick = [this] { BtnBonus(); };
    ui.content.site.levelUp.onClick = [this] { BtnLevelUp(); };
    ui.content.site.helpOpen.onClick = [this] { BtnHelpOpen(); };
}

void MineController::OnOpened() {
    DataStorage& d = Ctx().data;
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    const Widgets& ui = *ui_;
    ui.content.bonus.shown = false;
    ui.seeds.modal.Hide();
    ui.shorten.dialog.Hide();
    HideSitePanels();
    levelUpCase = 0;
    MineCase = 0;
    Localize();

    slots_.Load();
    if (slots_.BonusOffered()) ui.content.bonus.shown = true;
    ShowCounters();
    if (!time_.Read(MineSlots::kPassageKey)) time_.Mark(MineSlots::kPassageKey);
    const std::int64_t away = time_.ElapsedSeconds(MineSlots::kPassageKey);
    growth_.Repeat(0);  // the first tick at the first frame
    for (int k = 0; k < MineSlots::kSlotCount; ++k) ui.content.slots[k].panel.shown = slots_.Usable(k);
    slots_.Grow(away);
    CostMana = 0;
    MineUpdata(true);

    if (ConsumeFirstHelp("[Mine]")) BtnHelpOpen();
}

void MineController::Localize() {
    DataStorage& d = Ctx().data;
    const Widgets& ui = *ui_;
    ui.content.oreTitle.text = d.Tr("Possession ore :", "持っている鉱石：");
    ui.content.site.soulName.text = d.GetItemName(mine::kOreSoul);
    ui.content.site.levelUpText.text = d.Tr("Extension", "拡張");
    ui.content.bonusText.text = d.Tr("Double yield!", "収穫量２倍！");
    for (const MineLayout::Slot& slot : ui.content.slots) slot.plantText.text = d.Tr("Plant", "植える");
    ui.seeds.title.text = d.Tr("Please select the seed.", "種を選択してください。");
    LocalizeLevelPanels(d.Tr("- Extension of Moere Mine -", "- モエレ鉱山の拡張 -"));
    HelpText().text = d.Tr(
        "On the Moere mine screen you can grow ores.\n"
        "You can plant seeds sold at General shop and harvest the ore after a certain period of time.\n"
        "Harvested ore is used in blacksmith to strengthen weapons and armors.",
        "モエレ鉱山画面では鉱石を栽培する事ができます。\n"
        "雑貨屋などで手に入る種を植えて一定時間経過すると鉱石を収穫できます。\n"
        "収穫した鉱石は鍛冶屋にて武器・防具の強化に利用します。");
}

void MineController::ShowCounters() {
    const DataStorage& d = Ctx().data;
    ui_->content.site.soulCount.text = std::to_string(d.ItemList[mine::kOreSoul]);
    for (int i = 0; i < mine::kOreKinds; ++i) ui_->content.ores[i].count.text = std::to_string(d.ItemList[mine::OreItem(i)]);
    status_.RefreshMana();
}

Widget& MineController::CounterFor(int item) {
    if (item == mine::kManastone) return status_.ManaPanel();
    if (item == mine::kOreSoul) return ui_->content.site.soul;
    return ui_->content.ores[mine::OreCell(item)].cell;
}

void MineController::ShowSlot(int k) {
    const int seed = slots_.seed[k];
    const MineLayout::Slot& slot = ui_->content.slots[k];
    Widget& plant = slot.plant;
    Widget& grow = slot.grow;
    Widget& harvest = slot.harvest;
    Widget& bar = slot.timeBar;
    slot.bonus.shown = slots_.bonus[k] > 0;
    if (slots_.Empty(k)) {
        plant.shown = true;
        grow.shown = harvest.shown = bar.shown = false;
        return;
    }
    plant.shown = false;
    harvest.sprite = mine::HarvestSprite(seed);
    MineLayout::SetHarvestScale(harvest, mine::HarvestScale(seed));
    grow.sprite = Sprite(seed);
    const bool ready = slots_.Ready(k);
    harvest.shown = ready;
    grow.shown = bar.shown = !ready;
}

void MineController::MineUpdata(bool full) {
    const bool ja = Ctx().data.IsJapanese();
    for (int k = 0; k < MineSlots::kSlotCount; ++k) {
        if (!slots_.Usable(k)) continue;
        if (full) ShowSlot(k);
        if (slots_.Empty(k) || slots_.maxTime[k] < 1) continue;
        if (slots_.Ripen(k)) {
            Ctx().audio.PlaySound(kReadySound, Ctx().data.sound_volume);
            ShowSlot(k);
            continue;
        }
        const float max = static_cast<float>(slots_.maxTime[k]);
        ui_->content.slots[k].timeBar.Set((max - slots_.time[k]) / max, mine::MineTimeText(slots_.time[k], ja));
    }
}

void MineController::Update(float dt) {
    effects_.Update(dt);
    if (growth_.Tick(dt)) {
        slots_.Tick();
        MineUpdata(false);
    }
}

void MineController::Float(Widget& panel, const std::string& amount) { AddTextCntroller::Spawn(effects_, panel, amount); }

// --- planting

void MineController::BtnSelect(int slot) {
    if (!slots_.Usable(slot) || !slots_.Empty(slot)) return;
    const DataStorage& d = Ctx().data;
    MineCase = slot;
    std::vector<int> inStock;
    for (int seed = mine::kFirstSeed; seed <= mine::kLastSeed; ++seed)
        if (d.ItemList[seed] >= 1) inStock.push_back(seed);
    RowTemplate row;
    row.height = 84;
    row.name = [](int seed) { return "SeedNode" + std::to_string(seed); };
    row.fill = [this, &d](Widget& node, int seed) {
        const MineLayout::SeedRow r = MineLayout::FillSeedRow(node);
        r.image.sprite = Sprite(seed);
        r.name.text = d.GetItemName(seed);
        r.count.text = "×" + std::to_string(d.ItemList[seed]);
        r.time.text = d.Tr("Required time : ", "収穫に必要な時間：") +
                      mine::MineTimeText(mine::GetMineTime(seed, slots_.growth), d.IsJapanese());
    };
    row.onTap = [this](int seed) { BtnSelectSeed(seed); };
    kit::FillRows(ui_->seeds.list, inStock, row, d.Tr("You have no seeds.", "種を持っていません。"));
    ui_->seeds.modal.Show();
}

void MineController::BtnSelectSeed(int seed) {
    const int slot = MineCase;
    if (!slots_.Plant(slot, seed)) return;
    ShowSlot(slot);
    MineUpdata(false);
    MineCase = 0;
    ui_->seeds.modal.Hide();
}

void MineController::BtnSelectClose() {
    MineCase = 0;
    ui_->seeds.modal.Hide();
}

// --- shortening

void MineController::BtnShort(int slot) {
    if (!slots_.Usable(slot) || !slots_.Growing(slot)) return;
    MineCase = slot;
    CostMana = slots_.ShortenCost(slot);
    Widget& cost = ui_->shorten.cost;
    cost.text = std::to_string(CostMana);
    cost.color = Ctx().data.mana < CostMana ? colors::Red : colors::White;
    ui_->shorten.dialog.Show();
}

void MineController::BtnShortTime() {
    DataStorage& d = Ctx().data;
    // Ripened while the panel was open: nothing left to shorten.
    if (!slots_.Growing(MineCase)) return BtnShortClose();
    if (d.mana < CostMana) return Refuse(Shortage::Manastones);
    if (!slots_.Shorten(MineCase, CostMana)) return;
    Ctx().audio.PlaySound(kReadySound, d.sound_volume);
    status_.RefreshMana();
    ShowSlot(MineCase);
    Float(status_.ManaPanel(), "-" + GroupThousands(CostMana));
    BtnShortClose();
}

void MineController::BtnShortClose() {
    CostMana = 0;
    MineCase = 0;
    ui_->shorten.dialog.Hide();
}

// --- harvest

void MineController::BtnMine(int slot) {
    DataStorage& d = Ctx().data;
    std::vector<std::int32_t> counts = d.ItemList;
    std::int32_t mana = d.mana;
    std::vector<int> drops = slots_.Harvest(slot, Ctx().random);
    if (drops.empty()) return;
    std::vector<std::string> shown;
    for (int item : drops) {
        const bool stone = item == mine::kManastone;
        std::int32_t& count = stone ? mana : counts[item];
        const std::int32_t before = count;
        count = ClampedAdd(count, 1, stone ? DataStorage::kManaMax : DataStorage::kItemMax);
        shown.push_back(kit::ShownGain(before, count, 1));
    }
    if (slots_.BonusOffered()) ui_->content.bonus.shown = true;
    Sequences().Start(HarvestSequence(slot, std::move(drops), std::move(shown)));
}

Task MineController::HarvestSequence(int slot, std::vector<int> drops, std::vector<std::string> shown) {
    Ctx().audio.PlaySound(kDigSound, Ctx().data.sound_volume);
    const MineLayout::Slot& widgets = ui_->content.slots[slot];
    Widget& button = widgets.harvest;
    button.interactable = false;
    for (float scale : {1.1f, 1.2f, 1.3f}) {
        MineLayout::SetHarvestScale(button, scale);
        co_await Sequences().Wait(0.03);
    }
    MineLayout::SetHarvestScale(button, 1.0f);
    button.shown = false;
    button.interactable = true;
    ShowCounters();
    Widget& slotPanel = widgets.panel;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const int item = drops[i];
        effects_.Add<PopMineController>(slotPanel, item);
        Float(CounterFor(item), shown[i]);
        co_await Sequences().Wait(0.3);
    }
    // A seed planted meanwhile keeps its own buttons.
    if (slots_.Empty(slot)) ShowSlot(slot);
}

void MineController::BtnBonus() {
    Widget& button = ui_->content.bonus;
    if (!button.shown) return;
    slots_.GrantBonus(Ctx().random);
    for (int k = 0; k < MineSlots::kSlotCount; ++k)
        if (slots_.Usable(k)) ui_->content.slots[k].bonus.shown = true;
    button.shown = false;
    Ctx().audio.PlaySound(kBonusSound, Ctx().data.sound_volume);
}

// --- levels

LevelOffer MineController::Offer(int kind) const {
    const DataStorage& d = Ctx().data;
    LevelOffer o;
    o.level = slots_.Level(kind);
    o.max = o.level >= mine::kMaxLevel;
    o.price = mine::GetLevelPrice(kind, o.level);
    o.material = mine::GetLevelSoul(kind, o.level);
    o.materialHeld = d.ItemList[mine::kOreSoul];
    if (kind == mine::kGrowth) {
        o.name = o.confirmName = d.Tr("Growth promotion", "成長促進");
        o.text = d.Tr("Shorter time to harvest. Increase yield.", "収穫までの時間短縮・収穫量ＵＰ");
    } else {
        o.confirmName = d.Tr("Field", "苗床");
        o.name = fieldBought_ ? d.Tr("Expansion", "苗床増築") : o.confirmName;
        o.text = d.Tr("Extension of field to plant seeds.", "種を植える苗床の増築");
    }
    return o;
}

bool MineController::CanLevelUp(int kind) const { return slots_.CheckLevelUp(kind) == MineSlots::Refusal::None; }

bool MineController::BuyLevel(int kind) { return slots_.BuyLevel(kind); }

void MineController::OnLevelBought(int kind, const LevelOffer& bought) {
    if (kind == mine::kField) {
        fieldBought_ = true;
        const int oldLevel = bought.level;
        if (oldLevel >= 0 && oldLevel < MineSlots::kSlotCount) {
            ui_->content.slots[oldLevel].panel.shown = true;
            ShowSlot(oldLevel);
        }
    }
    Ctx().audio.PlaySound(kBonusSound, Ctx().data.sound_volume);
    Float(status_.MoneyPanel(), "-" + GroupThousands(bought.price));
    status_.RefreshMoney();
    ShowCounters();
}

// --- leaving

void MineController::LeaveMine() { slots_.SaveLists(); }

void MineController::Resume() {
    const std::int64_t away = time_.ElapsedSeconds(MineSlots::kPassageKey);
    // A clock set back adds no growth.
    if (away > 0) slots_.Grow(away);
    // The partial redraw is enough, as Ripen reports slots that finished while away and ShowSlot
    // then swaps their buttons.
    MineUpdata(false);
}
