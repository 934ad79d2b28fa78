// SPDX-License-Identifier: MIT
#include "production/mine/MineController.h"

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/ProgressBar.h"
#include "kit/RowList.h"
#include "kit/Gains.h"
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
    mine_layout::BuildContent(Content());
    BuildPanels();
    Widget& root = Root();
    auto bind = [&root](const std::string& path, std::function<void()> f) { root.Child(path).onClick = std::move(f); };
    for (int k = 0; k < MineSlots::kSlotCount; ++k) {
        const std::string slot = "MineObject" + std::to_string(k) + "/";
        bind(slot + "ObjBtnSelect", [this, k] { BtnSelect(k); });
        bind(slot + "ObjBtnShort", [this, k] { BtnShort(k); });
        bind(slot + "ObjBtnMine", [this, k] { BtnMine(k); });
    }
    bind("BtnBonus", [this] { BtnBonus(); });
    bind("BtnLevelUp", [this] { BtnLevelUp(); });
    bind("BtnHelpOpen", [this] { BtnHelpOpen(); });
}

void MineController::BuildPanels() {
    DataStorage& d = Ctx().data;
    Widget& root = Root();
    Widget& seeds = Overlay(mine_layout::BuildSeedPanel(root));
    kit::AddCloseButton(seeds.Child("Window"), d, [this] { BtnSelectClose(); }, "BtnSelectClose");

    ConfirmSpec shorten;
    shorten.message =
        d.Tr("Do you shorten the time to\nharvest using manastones?", "魔石を使用して\n収穫までの時間を短縮しますか？");
    shorten.yes = d.Tr("Shorten", "短縮する");
    shorten.no = d.Tr("No", "やめる");
    shorten.onYes = [this] { BtnShortTime(); };
    shorten.onNo = [this] { BtnShortClose(); };
    shorten.height = 440;
    Widget& win = Overlay(kit::AddConfirmDialog(root, "ShortPanel", std::move(shorten))).Child("Window");
    win.Child("MsgText").Anchors(0, 1, 1, 1).Offsets(20, -150, -20, -24);
    win.AddText("Necessary", d.Tr("Necessary : ", "必要な物："), 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156).align =
        TextAlign::Left;
    win.AddImage("ManaImage", "Icon/mana").Anchors(0.3f, 1, 0.3f, 1).Offsets(0, -280, 60, -216);
    Widget& cost = win.AddText("CostText", "", 32).Anchors(0.3f, 1, 1, 1).Offsets(70, -280, -20, -216);
    cost.align = TextAlign::Left;
    cost.bold = true;

    BuildLevelPanels("Item/014");
    BuildHelp(580, 680);
}

void MineController::OnOpened() {
    DataStorage& d = Ctx().data;
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    Widget& root = Root();
    for (const char* panel : {"BtnBonus", "SeedPanel", "ShortPanel", "HelpPanel", "LevelUpPanel", "LevelUpConfPanel"})
        root.Child(panel).shown = false;
    levelUpCase = 0;
    MineCase = 0;
    Localize();

    slots_.Load();
    if (slots_.BonusOffered()) root.Child("BtnBonus").shown = true;
    ShowCounters();
    if (!time_.Read(MineSlots::kPassageKey)) time_.Mark(MineSlots::kPassageKey);
    const std::int64_t away = time_.ElapsedSeconds(MineSlots::kPassageKey);
    TimeCheck = 0;
    for (int k = 0; k < MineSlots::kSlotCount; ++k)
        root.Child("MineObject" + std::to_string(k)).shown = slots_.Usable(k);
    slots_.Grow(away);
    CostMana = 0;
    MineUpdata(true);

    if (ConsumeFirstHelp("[Mine]")) BtnHelpOpen();
}

void MineController::Localize() {
    DataStorage& d = Ctx().data;
    Widget& root = Root();
    root.Child("ItemPanel/TitleText").text = d.Tr("Possession ore :", "持っている鉱石：");
    root.Child("SoulPanel/NameText").text = d.GetItemName(mine::kOreSoul);
    root.Child("BtnLevelUp/Text").text = d.Tr("Extension", "拡張");
    root.Child("BtnBonus/Text").text = d.Tr("Double yield!", "収穫量２倍！");
    for (int k = 0; k < MineSlots::kSlotCount; ++k)
        SlotWidget(k, "ObjBtnSelect").Child("Text").text = d.Tr("Plant", "植える");
    root.Child("SeedPanel/Window/TitleText").text = d.Tr("Please select the seed.", "種を選択してください。");
    LocalizeLevelPanels(d.Tr("- Extension of Moere Mine -", "- モエレ鉱山の拡張 -"));
    root.Child("HelpPanel/Window/HelpText").text =
        d.Tr("On the Moere mine screen you can grow ores.\n"
             "You can plant seeds sold at General shop and harvest the ore after a certain period of time.\n"
             "Harvested ore is used in blacksmith to strengthen weapons and armors.",
             "モエレ鉱山画面では鉱石を栽培する事ができます。\n"
             "雑貨屋などで手に入る種を植えて一定時間経過すると鉱石を収穫できます。\n"
             "収穫した鉱石は鍛冶屋にて武器・防具の強化に利用します。");
}

void MineController::ShowCounters() {
    const DataStorage& d = Ctx().data;
    Root().Child("SoulPanel/CountText").text = std::to_string(d.ItemList[mine::kOreSoul]);
    for (int i = 0; i < mine::kOreKinds; ++i)
        Root().Child("Text" + std::to_string(i)).text = std::to_string(d.ItemList[mine::OreItem(i)]);
    status_.RefreshMana();
}

Widget& MineController::SlotWidget(int slot, const char* child) {
    return Root().Child("MineObject" + std::to_string(slot) + "/" + child);
}

Widget& MineController::CounterFor(int item) {
    if (item == mine::kManastone) return status_.ManaPanel();
    if (item == mine::kOreSoul) return Root().Child("SoulPanel");
    return Root().Child("Ore" + std::to_string(mine::OreCell(item)));
}

void MineController::ShowSlot(int k) {
    const int seed = slots_.seed[k];
    Widget& plant = SlotWidget(k, "ObjBtnSelect");
    Widget& grow = SlotWidget(k, "ObjBtnShort");
    Widget& harvest = SlotWidget(k, "ObjBtnMine");
    Widget& bar = SlotWidget(k, "ObjTimeBar");
    SlotWidget(k, "ObjBonus").shown = slots_.bonus[k] > 0;
    if (slots_.Empty(k)) {
        plant.shown = true;
        grow.shown = harvest.shown = bar.shown = false;
        return;
    }
    plant.shown = false;
    harvest.sprite = mine::HarvestSprite(seed);
    mine_layout::SetHarvestScale(harvest, mine::HarvestScale(seed));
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
        kit::SetProgress(SlotWidget(k, "ObjTimeBar"), (max - slots_.time[k]) / max, mine::MineTimeText(slots_.time[k], ja));
    }
}

void MineController::Update(float dt) {
    effects_.Update(dt);
    TimeCheck -= dt;
    if (TimeCheck < 0) {
        slots_.Tick();
        TimeCheck = 1;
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
        mine_layout::FillSeedRow(node);
        node.Child("Image").sprite = Sprite(seed);
        node.Child("NameText").text = d.GetItemName(seed);
        node.Child("CountText").text = "×" + std::to_string(d.ItemList[seed]);
        node.Child("TimeText").text = d.Tr("Required time : ", "収穫に必要な時間：") +
                                      mine::MineTimeText(mine::GetMineTime(seed, slots_.growth), d.IsJapanese());
    };
    row.onTap = [this](int seed) { BtnSelectSeed(seed); };
    kit::FillRows(Root().Child("SeedPanel/Window/SeedList"), inStock, row,
                  d.Tr("You have no seeds.", "種を持っていません。"));
    Root().Child("SeedPanel").shown = true;
}

void MineController::BtnSelectSeed(int seed) {
    const int slot = MineCase;
    if (!slots_.Plant(slot, seed)) return;
    ShowSlot(slot);
    MineUpdata(false);
    MineCase = 0;
    Root().Child("SeedPanel").shown = false;
}

void MineController::BtnSelectClose() {
    MineCase = 0;
    Root().Child("SeedPanel").shown = false;
}

// --- shortening

void MineController::BtnShort(int slot) {
    if (!slots_.Usable(slot) || !slots_.Growing(slot)) return;
    MineCase = slot;
    CostMana = slots_.ShortenCost(slot);
    Widget& cost = Root().Child("ShortPanel/Window/CostText");
    cost.text = std::to_string(CostMana);
    cost.color = Ctx().data.mana < CostMana ? colors::Red : colors::White;
    Root().Child("ShortPanel").shown = true;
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
    Root().Child("ShortPanel").shown = false;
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
    if (slots_.BonusOffered()) Root().Child("BtnBonus").shown = true;
    Sequences().Start(HarvestSequence(slot, std::move(drops), std::move(shown)));
}

Task MineController::HarvestSequence(int slot, std::vector<int> drops, std::vector<std::string> shown) {
    Ctx().audio.PlaySound(kDigSound, Ctx().data.sound_volume);
    Widget& button = SlotWidget(slot, "ObjBtnMine");
    button.interactable = false;
    for (float scale : {1.1f, 1.2f, 1.3f}) {
        mine_layout::SetHarvestScale(button, scale);
        co_await Sequences().Wait(0.03);
    }
    mine_layout::SetHarvestScale(button, 1.0f);
    button.shown = false;
    button.interactable = true;
    ShowCounters();
    Widget& slotPanel = Root().Child("MineObject" + std::to_string(slot));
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
    Widget& button = Root().Child("BtnBonus");
    if (!button.shown) return;
    slots_.GrantBonus(Ctx().random);
    for (int k = 0; k < MineSlots::kSlotCount; ++k)
        if (slots_.Usable(k)) SlotWidget(k, "ObjBonus").shown = true;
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
            Root().Child("MineObject" + std::to_string(oldLevel)).shown = true;
            ShowSlot(oldLevel);
        }
    }
    Ctx().audio.PlaySound(kBonusSound, Ctx().data.sound_volume);
    Float(status_.MoneyPanel(), "-" + GroupThousands(bought.price));
    status_.RefreshMoney();
    ShowCounters();
}

// --- leaving

void MineController::LeaveMine() {
    slots_.SaveLists();
}


void MineController::Resume() {
    const std::int64_t away = time_.ElapsedSeconds(MineSlots::kPassageKey);
    if (away > 0) slots_.Grow(away);
    MineUpdata(false);
}
