// SPDX-License-Identifier: MIT
#include "shops/statue/LuckyStatueController.h"

#include "kit/Palette.h"
#include "kit/Scenes.h"
#include "shops/statue/LuckyWishes.h"

namespace {

struct WishText {
    const char* nameEn;
    const char* nameJa;
    const char* infoEn;
    const char* infoJa;
    // Feeds just the ManaCost label on this screen; switching a wish neither checks nor spends
    // mana.
    int mana;  // taken at each day's end
};

const WishText kWishes[LuckyWishes::kCount] = {
    {"Quest reward ×2", "クエスト報酬２倍", "The reward of general quest is doubles.",
     "一般クエストの入手報酬額が2倍になります。", 1},
    {"Drop rate ×2", "ドロップ率２倍", "The item drop rate of general quest is doubles.",
     "一般クエストのアイテムドロップ率が2倍になります。", 2},
    {"EXP ×2", "経験値２倍", "EXP of general quest is doubles.", "一般クエストの入手経験値が2倍になります。", 2},
    {"Progress rate ×2", "進捗率２倍", "The progress rate at the time of quest success is doubled.",
     "クエスト成功時の進捗率が2倍になります。", 1},
};

// Four rows and three gaps of 10 take 4 × 128 + 30 = 542 units of the list's height.
constexpr float kRowHeight = 128;

}  // namespace

LuckyStatueController::LuckyStatueController(Context& ctx)
    : PlaceScreen(ctx, scenes::kLuckyStatue, "Back/guild_home", Color::Rgb255(120, 110, 130)) {}

void LuckyStatueController::BuildContent() {
    Widget& content = Content();
    content.AddImage("StatueImage", "Guild/guild_lucky1").Anchors(0.5f, 1, 0.5f, 1).Offsets(-120, -192, 120, -12);
    Widget& listTitle = content.AddText("ListTitle", "", 26).Anchors(0, 1, 1, 1).Offsets(16, -242, -16, -196);
    listTitle.color = palette::kGold;
    listTitle.bold = true;
    Widget& list = content.AddPanel("LuckyList").Anchors(0, 0, 1, 1).Offsets(16, 8, -16, -248);
    list.color = colors::Clear;
    list.layout = LayoutKind::Vertical;
    list.spacing = 10;
    static_assert(LuckyWishes::kCount == 4, "four wishes");
    const WishRow w1 = BuildRow(list, 1), w2 = BuildRow(list, 2), w3 = BuildRow(list, 3), w4 = BuildRow(list, 4);
    ui_.emplace(Widgets{listTitle, {w1, w2, w3, w4}});
}

LuckyStatueController::WishRow LuckyStatueController::BuildRow(Widget& list, int w) {
    Widget& row = list.AddButton("LuckyNode" + std::to_string(w), "", [this, w] { BtnSelectNode(w); });
    row.Size(kRowHeight);
    row.look = Look::Card;
    row.color = palette::kParchment;
    Widget& tick = row.AddPanel("CheckBox").Anchors(0, 0.5f, 0, 0.5f).Offsets(14, -34, 82, 34);
    tick.look = Look::Track;
    tick.color = Color::Rgb255(90, 70, 50);
    Widget& check = tick.AddText("CheckImage", "✓", 48).Fill();
    check.color = Color::Rgb255(60, 200, 70);
    check.bold = true;
    Widget& name = row.AddText("Name", "", 28)
                       .Anchors(0, 0.5f, 1, 1)
                       .Offsets(98, 0, -206, -10)
                       .Align(TextAlign::Left)
                       .WithColor(colors::DarkText);
    name.bold = true;
    Widget& info = row.AddText("Info", "", 20).Anchors(0, 0, 1, 0.5f).Offsets(98, 8, -16, 0);
    info.align = TextAlign::Left;
    info.valign = VAlign::Top;
    info.color = colors::DarkText;
    Widget& day = row.AddText("Day", "", 22).Anchors(1, 0.5f, 1, 1).Offsets(-136, 0, -16, -10);
    day.align = TextAlign::Right;
    day.color = colors::DarkText;
    row.AddImage("ManaIcon", "Icon/mana").Anchors(1, 0.5f, 1, 0.5f).Offsets(-200, 8, -164, 44);
    Widget& mana = row.AddText("ManaCost", "", 24).Anchors(1, 0.5f, 1, 0.5f).Offsets(-164, 8, -140, 44);
    mana.align = TextAlign::Left;
    mana.color = colors::DarkText;
    return {check, name, info, day, mana};
}

void LuckyStatueController::OnOpened() {
    DataStorage& d = Data();
    Ctx().audio.PlayMusic("home", d.sound_volume);
    ui_->listTitle.text = d.Tr("Please select your wish.", "お願いごとを選択してください。");
    for (int w = 1; w <= LuckyWishes::kCount; ++w) {
        const WishText& t = kWishes[w - 1];
        const WishRow& row = ui_->wishes[w - 1];
        row.name.text = d.Tr(t.nameEn, t.nameJa);
        row.info.text = d.Tr(t.infoEn, t.infoJa);
        row.day.text = d.Tr("1 Day", "1日");
        row.mana.text = std::to_string(t.mana);
    }
    DrawTicks();
}

void LuckyStatueController::DrawTicks() {
    for (int w = 1; w <= LuckyWishes::kCount; ++w) ui_->wishes[w - 1].tick.shown = LuckyWishes::IsOn(Data().LuckyFlg, w);
}

void LuckyStatueController::BtnSelectNode(int wish) {
    // The flags are changed and saved before the redraw; Toggle's result is not needed because
    // DrawTicks reads them again.
    LuckyWishes::Toggle(Data(), wish);
    Ctx().audio.PlaySound("se_select", Data().sound_volume);
    DrawTicks();
}
