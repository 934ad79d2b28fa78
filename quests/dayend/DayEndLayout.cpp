// SPDX-License-Identifier: MIT
#include "quests/dayend/DayEndLayout.h"

#include "kit/Dialogs.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "quests/dayend/LogLines.h"

namespace DayEndLayout {
namespace {

using palette::kGold;
using palette::kWood;

// Sets only look and colour; the caller still has to place the window with Anchors or At, since
// stretched page windows and centred pop-ups both start here.
Widget& Window(Widget& parent, const std::string& name) {
    Widget& w = parent.AddPanel(name);
    w.look = Look::DarkWindow;
    w.color = kWood;
    return w;
}

// Black at alpha 150 of 255, about 59%, so the page behind stays visible but dimmed. A pop-up's
// window is a child of its shade, so switching `shown` on the shade alone shows or hides the whole
// pop-up.
Widget& Shade(Widget& root, const std::string& name) {
    Widget& shade = root.AddPanel(name).Fill();
    shade.color = Color::Rgb255(0, 0, 0, 150);
    shade.shown = false;
    return shade;
}

Widget& Label(Widget& parent, const std::string& name, const std::string& text, int size = 26) {
    Widget& t = parent.AddText(name, text, size);
    t.align = TextAlign::Left;
    return t;
}

Widget& Button(Widget& parent, const std::string& name, const std::string& label, int size = 28) {
    return kit::AddLabelledButton(parent, name, label, size).button;
}

// The level-up mark over a portrait's top edge, hidden, in the current language.
Widget& AddLevelUpMark(Widget& portrait, const std::string& name, const DataStorage& d) {
    // The mark is returned unplaced because its two users differ: a party slot gives it a height
    // of 34, a quest row 30.
    Widget& mark = portrait.AddImage(name);
    mark.look = Look::Ribbon;
    mark.color = palette::kRibbon;
    mark.AddText("Text", d.Tr("LvUP!", "レベルUP!"), d.IsJapanese() ? 18 : 20).Fill(2).WithColor(kGold).bold = true;
    mark.shown = false;
    return mark;
}

// A label on the left and its value on the right, one line at `top` below
// the window's top edge; returns the value.
Widget& LabelledLine(Widget& win, const std::string& prefix, const std::string& label, float top) {
    Label(win, prefix + "Label", label).Anchors(0, 1, 0.52f, 1).Offsets(28, -top - 44, 0, -top);
    Widget& value = win.AddText(prefix + "Value", "", 26).Anchors(0.52f, 1, 1, 1).Offsets(0, -top - 44, -28, -top);
    value.align = TextAlign::Right;
    return value;
}

Base BuildBase(Widget& root, const DataStorage& d) {
    Widget& base = root.AddPanel("BasePanel").Fill();
    base.color = colors::Clear;
    Widget& ribbon = base.AddPanel("TitleRibbon").Anchors(0, 1, 1, 1).Offsets(0, -96, 0, -16);
    ribbon.look = Look::Ribbon;
    ribbon.color = palette::kRibbon;
    Widget& title = ribbon.AddText("TitleText", d.Tr("Quest result", "クエスト結果"), 34).Fill(4);
    title.color = kGold;
    title.bold = true;
    base.shown = false;
    return {base, title};
}

QuestPage BuildQuestPanel(Widget& root, const DataStorage& d) {
    Widget& panel = root.AddPanel("QuestPanel").Anchors(0, 0, 1, 1).Offsets(16, 16, -16, -104);
    panel.color = colors::Clear;
    Widget& totals = Window(panel, "TotalPanel").Anchors(0, 1, 1, 1).Offsets(0, -72, 0, 0);
    Widget& total = Label(totals, "TotalText", "", 26).Anchors(0, 0, 0.44f, 1).Offsets(20, 0, 0, 0);
    Widget& success = Label(totals, "SuccessText", "", 26).Anchors(0.44f, 0, 0.72f, 1).WithColor(colors::Yellow);
    Widget& failure = Label(totals, "FailureText", "", 26).Anchors(0.72f, 0, 1, 1).WithColor(colors::FailBlue);
    Widget& list = panel.AddScroll("ResultList").Anchors(0, 0, 1, 1).Offsets(0, 112, 0, -84);
    Widget& content = *list.Content();
    content.spacing = 8;
    content.color = colors::Clear;
    Widget& next = Button(panel, "BtnNextPage1", d.Tr("Next", "次へ"), 30).Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 8, 150, 100);
    panel.shown = false;
    return {panel, total, success, failure, list, content, next};
}

SelectPanel BuildSelectPanel(Widget& root, const DataStorage& d) {
    Widget& shade = Shade(root, "SelectPanel");
    Widget& win = Window(shade, "Window").At(0.5f, 0.5f, 600, 700);
    Widget& result = LabelledLine(win, "Result", d.Tr("Quest result : ", "クエスト結果："), 30);
    Widget& hp = LabelledLine(win, "HP", d.Tr("HP remaining : ", "残りHP："), 86);
    Widget& monster = LabelledLine(win, "Monster", d.Tr("Defeated monsters : ", "モンスター討伐数："), 142);
    Widget& exp = LabelledLine(win, "Exp", d.Tr("EXP : ", "入手EXP："), 198);
    Widget& gold = LabelledLine(win, "Gold", d.Tr("Quest reward : ", "クエスト報酬："), 254);
    Label(win, "ItemLabel", d.Tr("Get items : ", "入手アイテム：")).Anchors(0, 1, 1, 1).Offsets(28, -354, -28, -310);
    Widget& scroll = win.AddScroll("ItemScroll").Anchors(0, 0, 1, 1).Offsets(40, 130, -28, -360);
    Widget& items = Label(*scroll.Content(), "ItemValue", "", 26);
    items.valign = VAlign::Top;
    Widget& log = Button(win, "BtnSelectLog", d.Tr("Log", "ログ")).Anchors(0.05f, 0, 0.47f, 0).Offsets(0, 24, 0, 108);
    Widget& close = Button(win, "BtnSelectClose", " ").Anchors(0.53f, 0, 0.95f, 0).Offsets(0, 24, 0, 108);
    close.look = Look::SecondaryButton;
    return {{shade, win}, result, hp, monster, exp, gold, scroll, items, log, close};
}

LogPanel BuildLogPanel(Widget& root) {
    Widget& shade = Shade(root, "LogPanel");
    Widget& win = Window(shade, "Window").Anchors(0, 0, 1, 1).Offsets(20, 40, -20, -40);
    Widget& title = Label(win, "LogTitle", "", 30).Anchors(0, 1, 1, 1).Offsets(28, -84, -28, -20);
    title.bold = true;
    Widget& scroll = win.AddScroll("LogScroll").Anchors(0, 0, 1, 1).Offsets(20, 128, -20, -96);
    Widget& lines = *scroll.Content();
    lines.color = colors::Clear;
    kit::AddScrollBar(scroll);
    Widget& close = Button(win, "BtnLogClose", " ").Anchors(0.5f, 0, 0.5f, 0).Offsets(-140, 24, 140, 108);
    close.look = Look::SecondaryButton;
    return {{shade, win}, title, scroll, lines, close};
}

BossSlot AddBossSlot(Widget& slots, int k, const DataStorage& d) {
    Widget& slot = slots.AddPanel("Chara" + std::to_string(k)).Size(112);
    slot.look = Look::Track;
    slot.color = Color::Rgb255(34, 22, 14);
    Widget& image = slot.AddImage("Image", "Others/NoneImage").Anchors(0, 0, 1, 1).Offsets(4, 40, -4, -4);
    Widget& level = Label(slot, "Level", "", 22).Anchors(0, 0, 0.6f, 0).Offsets(4, 4, 0, 38);
    Widget& tensei = slot.AddText("Tensei", "", 22).Anchors(0.6f, 0, 1, 0).Offsets(0, 4, -4, 38);
    tensei.align = TextAlign::Right;
    tensei.color = colors::Yellow;
    Widget& levelUp = AddLevelUpMark(slot, "LevelUp", d).Anchors(0, 1, 1, 1).Offsets(0, -34, 0, 0);
    return {slot, image, level, tensei, levelUp};
}

BossPage BuildBossPanel(Widget& root, const DataStorage& d) {
    Widget& panel = root.AddPanel("BossPanel").Anchors(0, 0, 1, 1).Offsets(16, 16, -16, -104);
    panel.color = colors::Clear;
    // From the top: the quest, the boss with its picture and name, its HP,
    // the result, and the party in five framed slots (empty ones show as
    // empty frames).
    Widget& win = Window(panel, "BossWindow").Anchors(0, 0, 1, 1).Offsets(0, 116, 0, 0);
    Widget& questName = win.AddText("BossQuestName", "", 28).Anchors(0, 1, 1, 1).Offsets(20, -66, -20, -20);
    questName.bold = true;
    win.AddImage("BossImage", "Icon/btn_boss").Anchors(0.5f, 1, 0.5f, 1).Offsets(-120, -324, 120, -80);
    Widget& pic = win.AddImage("BossQuestImage").Anchors(0, 1, 0, 1).Offsets(20, -184, 164, -76);
    pic.preserveAspect = true;
    Widget& name = win.AddText("BossName", "", 32).Anchors(0, 1, 1, 1).Offsets(20, -376, -20, -332).WithColor(kGold);
    name.bold = true;
    const kit::ProgressBar hp = kit::BuildProgressBar(win, "BossHPTrack", "BossHPBar", "BossHPText");
    hp.track.Anchors(0, 1, 1, 1).Offsets(60, -426, -60, -384);
    hp.fill.color = Color::Rgb255(214, 64, 48);
    Widget& result = win.AddText("BossResultText", "", 36).Anchors(0, 1, 1, 1).Offsets(20, -496, -20, -436);
    result.bold = true;
    Widget& exp = win.AddText("BossExpText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -544, -20, -502);
    win.AddText("MembersTitle", d.Tr("Quest members", "クエスト参加メンバー"), 26)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -592, -20, -552)
        .WithColor(kGold);
    Widget& slots = win.AddPanel("CharaPanel").Anchors(0, 1, 1, 1).Offsets(12, -800, -12, -600);
    slots.color = colors::Clear;
    slots.layout = LayoutKind::Horizontal;
    slots.spacing = 6;
    BossSlot s1 = AddBossSlot(slots, 1, d), s2 = AddBossSlot(slots, 2, d), s3 = AddBossSlot(slots, 3, d),
             s4 = AddBossSlot(slots, 4, d), s5 = AddBossSlot(slots, 5, d);
    Widget& log = Button(panel, "BtnBossLog", d.Tr("Log", "ログ"), 30).Anchors(0.04f, 0, 0.47f, 0).Offsets(0, 8, 0, 100);
    log.look = Look::SecondaryButton;
    Widget& next = Button(panel, "BtnNextPage2", d.Tr("Next", "次へ"), 30).Anchors(0.53f, 0, 0.96f, 0).Offsets(0, 8, 0, 100);
    panel.shown = false;
    return {panel, questName, pic, name, hp, result, exp, {s1, s2, s3, s4, s5}, log, next};
}

ResultPage BuildResultPanel(Widget& root, const DataStorage& d) {
    // Full-screen, so the button edges below are fractions of the screen.
    Widget& panel = root.AddPanel("ResultPanel").Fill();
    panel.color = colors::Clear;
    Widget& win = Window(panel, "ResultWindow").Anchors(0, 0.2f, 1, 1).Offsets(16, 0, -16, -104);
    Widget& monster = LabelledLine(win, "ResultMonster", d.Tr("Defeated monsters : ", "モンスター討伐数："), 30);
    Widget& exp = LabelledLine(win, "ResultExp", d.Tr("EXP : ", "入手EXP："), 86);
    Widget& gold = LabelledLine(win, "ResultGold", d.Tr("Quest reward : ", "クエスト報酬："), 142);
    Widget& food = LabelledLine(win, "ResultFood", d.Tr("Consumed food : ", "消費食料："), 198);
    Label(win, "ResultItemLabel", d.Tr("Get items : ", "入手アイテム：")).Anchors(0, 1, 1, 1).Offsets(28, -298, -28, -254);
    Widget& scroll = win.AddScroll("ResultItemScroll").Anchors(0, 0, 1, 1).Offsets(40, 20, -28, -304);
    Widget& items = Label(*scroll.Content(), "ResultItemValue", "", 26);
    items.valign = VAlign::Top;
    // What an empty day shows instead of a blank list.
    Widget& none = Label(scroll, "ResultItemNone", d.Tr("None", "なし"), 26).Anchors(0, 1, 1, 1).Offsets(0, -36, 0, 0);
    none.shown = false;
    // The buttons sit where every other page of the day end has them: at the
    // bottom, Continue where the boss page's Log is, Close where its Next is.
    Widget& close = Button(panel, "BtnNextPage3", " ", 30).Anchors(0.53f, 0, 0.96f, 0).Offsets(0, 24, 0, 116);
    Widget& cont = Button(panel, "BtnContinueConf", d.Tr("Continue\nthe quest", "クエストを\n続ける"), 26)
                       .Anchors(0.04f, 0, 0.47f, 0)
                       .Offsets(0, 24, 0, 116);
    cont.look = Look::SecondaryButton;
    cont.shown = false;
    panel.shown = false;
    return {panel, monster, exp, gold, food, items, none, close, cont};
}

EndConfPanel BuildEndConfPanel(Widget& root, const DataStorage& d, std::function<void()> yes, std::function<void()> no) {
    const kit::ConfirmDialog dialog = kit::AddConfirmDialog(root, "EndConfPanel",
                                                            {.message = d.Tr("Continue quest?", "クエストを続行しますか？"),
                                                             .yes = d.Tr("Yes", "はい"),
                                                             .no = d.Tr("No", "いいえ"),
                                                             .onYes = std::move(yes),
                                                             .onNo = std::move(no),
                                                             .width = 560,
                                                             .height = 420});
    dialog.message.Anchors(0, 0.62f, 1, 1);
    Widget& food = dialog.window.AddText("FoodText", "", 26).Anchors(0, 0.35f, 1, 0.62f).Offsets(24, 0, -24, 0);
    return {dialog, food};
}

QuestBonusPanel BuildQuestBonusPanel(Widget& root, const DataStorage& d) {
    Widget& shade = Shade(root, "QuestBonusPanel");
    Widget& win = Window(shade, "Window").At(0.5f, 0.5f, 600, 620);
    // The same offer as on the guild home, in the same words.
    Widget& title = win.AddText("BonusTitle", d.Tr("- Quest bonus -", "- クエストボーナス -"), 34)
                        .Anchors(0, 1, 1, 1)
                        .Offsets(20, -90, -20, -24);
    title.color = kGold;
    title.bold = true;
    win.AddText("BonusMsg", d.Tr("You can get these effects once.", "以下の効果を一度だけ受けられます。"), 26)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -190, -20, -100);
    win.AddText("BonusEffects",
                d.Tr("General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3",
                     "一般クエストの入手報酬額３倍\n一般クエストの入手経験値３倍\nクエスト成功時の進捗率３倍"),
                26)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -400, -20, -210)
        .WithColor(colors::Yellow);
    Widget& accept = Button(win, "BtnBonusAccept", d.Tr("Accept", "受け取る")).Anchors(0.05f, 0, 0.47f, 0).Offsets(0, 24, 0, 108);
    Widget& quit = Button(win, "BtnBonusQuit", d.Tr("Quit", "しない")).Anchors(0.53f, 0, 0.95f, 0).Offsets(0, 24, 0, 108);
    quit.look = Look::SecondaryButton;
    return {{shade, win}, accept, quit};
}

LoadPanel BuildLoadAnimePanel(Widget& root, const DataStorage& d) {
    Widget& panel = root.AddPanel("LoadAnimePanel").Fill();
    panel.color = Color::Rgb255(24, 16, 10);
    Widget* pictures[kLoadPictures] = {};
    for (int k = 1; k <= kLoadPictures; ++k) {
        Widget& pic = panel.AddImage("LoadImage" + std::to_string(k), "dayEnd" + std::to_string(k)).At(0.5f, 0.6f, 520, 520);
        pic.shown = false;
        pictures[k - 1] = &pic;
    }
    Widget& text = panel.AddText("LoadText", d.Tr("Quest running...", "クエスト実行中..."), 32).At(0.5f, 0.3f, 600, 60);
    const kit::ProgressBar bar = kit::BuildProgressBar(panel, "LoadTrack", "LoadBar", "LoadPercent");
    bar.track.At(0.5f, 0.22f, 520, 44);
    bar.text.text = "0%";
    bar.text.fontSize = 26;
    return {panel, {pictures[0], pictures[1], pictures[2], pictures[3], pictures[4]}, text, bar};
}

}  // namespace

Widgets Build(Widget& root, const DataStorage& d, const Handlers& on) {
    // Members are built in declaration order, which is the drawing order.
    return {.base = BuildBase(root, d),
            .quests = BuildQuestPanel(root, d),
            .boss = BuildBossPanel(root, d),
            .result = BuildResultPanel(root, d),
            .select = BuildSelectPanel(root, d),
            .log = BuildLogPanel(root),
            .endConf = BuildEndConfPanel(root, d, on.endConfYes, on.endConfNo),
            .bonus = BuildQuestBonusPanel(root, d),
            .load = BuildLoadAnimePanel(root, d)};
}

// Both ways assume kLogFontSize and kLogTextWidth, so the log text must be shown with the same two
// values or its rows come out too tall or too short. For example, 3 wrapped lines at a line height
// of 30 give 90.
float LogRowHeight(const std::string& line, TextMeasure* measure) {
    if (!measure) return LogLineHeight(line, kLogFontSize, kLogTextWidth);
    return measure->WrappedLines(line, kLogFontSize, kLogTextWidth) * measure->LineHeight(kLogFontSize);
}

Widget& AddLogLine(Widget& lines, const std::string& name, const std::string& text, TextMeasure* measure) {
    Widget& line = lines.AddText(name, text, kLogFontSize);
    line.align = TextAlign::Left;
    line.valign = VAlign::Top;
    line.preferredSize = LogRowHeight(text, measure);
    return line;
}

ResultRow AddResultNode(Widget& content, const std::string& name, const DataStorage& d) {
    Widget& row = content.AddButton(name).Size(kRowHeight);
    row.look = Look::DarkWindow;
    row.color = kWood;
    Widget& chara = row.AddImage("CharaImage").Anchors(0, 0, 0, 1).Offsets(8, 8, 128, -8);
    // A dark strip under the level keeps it readable on every portrait tint.
    chara.AddPanel("LevelStrip").Anchors(0, 0, 1, 0).Offsets(0, 0, 0, 26).color = Color::Rgb255(0, 0, 0, 140);
    Widget& level = Label(chara, "LevelText", "", 20).Anchors(0, 0, 1, 0).Offsets(2, 0, 0, 26);
    // Just after "Lv99", clear of the job emblem in the portrait's bottom-right corner.
    Widget& tensei = Label(chara, "TenseiText", "", 20).Anchors(0, 0, 0, 0).Offsets(kRebirthLeft, 0, kRebirthLeft + 34, 26);
    tensei.color = colors::Yellow;
    Widget& levelUp = AddLevelUpMark(chara, "LevelUpMark", d).Anchors(0, 1, 1, 1).Offsets(0, -30, 0, 0);
    Widget& quest = row.AddImage("QuestImage").Anchors(0, 0, 0, 1).Offsets(136, 8, 256, -8);
    Widget& rate = quest.AddText("RateText", "", 22).Anchors(0, 0, 1, 0).Offsets(0, 0, 0, 28);
    Widget& member = Label(row, "NameText", "", 24).Anchors(0, 1, 1, 1).Offsets(266, -42, -12, -8);
    Widget& questName = Label(row, "QuestName", "", 24).Anchors(0, 1, 1, 1).Offsets(266, -80, -12, -44);
    Widget& result = Label(row, "ResultText", "", 28).Anchors(0, 0, 1, 0).Offsets(266, 40, -12, 76);
    result.bold = true;
    Widget& exp = Label(row, "ExpText", "", 22).Anchors(0, 0, 1, 0).Offsets(266, 6, -12, 38).WithColor(Color::Rgb255(0, 255, 0));
    return {row, chara, level, tensei, levelUp, quest, rate, member, questName, result, exp};
}

}  // namespace DayEndLayout
