// SPDX-License-Identifier: MIT
#include "shell/home/AwayPanel.h"

#include "kit/Dialogs.h"
#include "kit/Palette.h"
#include "kit/ScreenFrame.h"
#include "kit/StatusBar.h"

namespace away_panel {
namespace {

using Place = AwayLine::Place;

constexpr float kWidth = 600;
// Seven rows still fit below the place title.
constexpr float kRowH = 96;
constexpr float kTop = 84;      // the title
constexpr float kBottom = 108;  // the close button

const char* Picture(Place p) {
    switch (p) {
        case Place::TreasureBox: return "Guild/treasure_box";
        case Place::Forest: return "Guild/move_05";
        case Place::Mine: return "Guild/move_07";
        case Place::GuildShop: return "Guild/move_08";
        case Place::Bar: return "Icon/mana";
        case Place::GeneralStore: return "Icon/food3";
        case Place::Exchange: return "Icon/food5";
    }
    return "";
}

// "13 min" / "2 h 5 min", rounded up to whole minutes.
std::string Wait(std::int64_t seconds, const DataStorage& d) {
    const std::int64_t minutes = (seconds + 59) / 60;
    const std::string h = std::to_string(minutes / 60), m = std::to_string(minutes % 60);
    if (minutes < 60) return d.Tr(m + " min", m + "分");
    return d.Tr(h + " h " + m + " min", h + "時間" + m + "分");
}

}  // namespace

std::string RowName(Place place) {
    switch (place) {
        case Place::TreasureBox: return "AwayTreasureBox";
        case Place::Forest: return "AwayForest";
        case Place::Mine: return "AwayMine";
        case Place::GuildShop: return "AwayGuildShop";
        case Place::Bar: return "AwayBar";
        case Place::GeneralStore: return "AwayGeneralStore";
        case Place::Exchange: return "AwayExchange";
    }
    return "";
}

// Two lines each, the place first: they fit the row in either language.
std::string LineText(const AwayLine& l, const DataStorage& d) {
    const std::string n = GroupThousands(l.amount), x = GroupThousands(l.detail);
    switch (l.place) {
        case Place::TreasureBox: return d.Tr("Treasure box:\nready to open", "謎の宝箱：\n開けられます");
        case Place::Forest:
            if (l.amount >= l.detail)
                return d.Tr("Forest pantry:\n" + n + " food (full)", "森の食料庫：\n食料 " + n + "（満杯）");
            if (l.exact) return d.Tr("Forest pantry:\n" + n + " food", "森の食料庫：\n食料 " + n);
            return d.Tr("Forest pantry:\nat least " + n + " food", "森の食料庫：\n食料 " + n + " 以上");
        case Place::Mine: {
            const std::string first =
                d.Tr("Mine: " + n + (l.amount == 1 ? " slot ready" : " slots ready"), "鉱山：収穫できる場所 " + n);
            if (l.detail <= 0) return first + d.Tr("\nto harvest", "\n収穫できます");
            return first + d.Tr("\nnext in " + Wait(l.detail, d), "\n次は" + Wait(l.detail, d) + "後");
        }
        case Place::GuildShop:
            if (l.exact) return d.Tr("Guild shop: " + n + " sold\nfor " + x + " G", "ギルド商店：" + n + "個売れて\n" + x + "G");
            return d.Tr("Guild shop: about " + n + " sold\nfor about " + x + " G",
                        "ギルド商店：約" + n + "個売れて\n約" + x + "G");
        case Place::Bar: return d.Tr("Bar: the list renews\nfor free", "酒場：無料で\n入れ替えられます");
        case Place::GeneralStore:
            return d.Tr("General store: food\nin stock " + n + " (+" + x + ")", "雑貨屋：食料の在庫\n" + n + "（+" + x + "）");
        case Place::Exchange:
            return d.Tr("Exchange: food×10\nin stock " + n + " (+" + x + ")", "交換屋：食料×10の在庫\n" + n + "（+" + x + "）");
    }
    return "";
}

Panel Build(Widget& root, const DataStorage& data, std::function<void()> onClose) {
    const layout::ModalWindow modal = layout::AddModal(root, "AwayPanel", kWidth, kTop + kBottom + kRowH);
    Widget& win = modal.window;
    Widget& title = win.AddText("TitleText", "", 32).Anchors(0, 1, 1, 1).Offsets(20, -72, -20, -16);
    title.color = palette::kGold;
    title.bold = true;
    auto addRow = [&](Place p) {
        Widget& row = win.AddPanel(RowName(p));
        row.look = Look::Card;
        row.color = palette::kParchment;
        row.shown = false;
        row.AddImage("Picture", Picture(p)).Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -38, 86, 38);
        Widget& text = row.AddText("Text", "", 23).Anchors(0, 0, 1, 1).Offsets(96, 4, -140, -4).Align(TextAlign::Left);
        text.color = colors::DarkText;
        Widget& go = row.AddButton("BtnGo").Anchors(1, 0.5f, 1, 0.5f).Offsets(-130, -34, -10, 34);
        Widget& goText = go.AddText("Text", " ").Fill(6);
        return Row{row, text, go, goText};
    };
    // In the order of AwayLine::Place, which RowOf() relies on.
    static_assert(static_cast<int>(Place::TreasureBox) == 0 && static_cast<int>(Place::Exchange) == kPlaceCount - 1);
    Row rows[] = {addRow(Place::TreasureBox), addRow(Place::Forest),       addRow(Place::Mine),    addRow(Place::GuildShop),
                  addRow(Place::Bar),         addRow(Place::GeneralStore), addRow(Place::Exchange)};
    Widget& close = kit::AddCloseButton(win, data, std::move(onClose), "BtnAwayClose");
    return {modal, title, {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]}, close};
}

void Show(const Panel& panel, const AwayReport& report, const DataStorage& d, const std::function<void(Place)>& go) {
    panel.title.text = d.Tr("While you were away", "留守の間に");
    for (const Row& row : panel.rows) row.card.shown = false;
    float y = -kTop;
    for (const AwayLine& line : report.lines) {
        const Row& row = panel.RowOf(line.place);
        row.card.Anchors(0, 1, 1, 1).Offsets(16, y - kRowH + 6, -16, y);
        row.text.text = LineText(line, d);
        row.goText.text = line.place == Place::TreasureBox ? d.Tr("Look", "見る") : d.Tr("Go", "行く");
        const Place place = line.place;
        row.go.onClick = [go, place] { go(place); };
        row.card.shown = true;
        y -= kRowH;
    }
    const float h = kTop + kBottom + kRowH * static_cast<float>(report.lines.size());
    Widget& win = panel.modal.window;
    win.offsetMin.y = -h / 2;
    win.offsetMax.y = h / 2;
    panel.modal.Show();
}

}  // namespace away_panel
