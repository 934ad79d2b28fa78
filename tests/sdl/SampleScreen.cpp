// SPDX-License-Identifier: MIT
#include "tests/sdl/SampleScreen.h"

namespace {
Color Rgb(int r, int g, int b, int a = 255) { return Color::Rgb255(r, g, b, a); }
}  // namespace

void SampleScreen::Open() {
    Widget& root = Root();
    root.AddImage("Background", "Back/back_wood").Fill().preserveAspect = false;

    Widget& status = root.AddPanel("StatePanel").Anchors(0, 1, 1, 1).Offsets(0, -150, 0, 0);
    status.look = Look::DarkWindow;
    status.color = Rgb(58, 38, 24);
    const char* titles[] = {"Money", "Food", "Manastone"};
    const char* titlesJa[] = {"所持金", "食料", "魔石"};
    for (int i = 0; i < 3; ++i) {
        Widget& cell = status.AddPanel("Cell" + std::to_string(i)).Anchors(i / 3.f, 0.5f, (i + 1) / 3.f, 1).Offsets(4, 3, -4, -3);
        cell.color = Rgb(0, 0, 0, 60);
        cell.AddText("Title", japanese_ ? titlesJa[i] : titles[i], 20)
            .Anchors(0, 0.5f, 1, 1)
            .Offsets(10, 0, -6, 0)
            .Align(TextAlign::Left)
            .color = Rgb(245, 199, 90);
        cell.AddText("Value", i == 0 ? "1,234,567" : std::to_string(9876 * (i + 1)), 26)
            .Anchors(0, 0, 1, 0.55f)
            .Offsets(10, 0, -10, 0)
            .Align(TextAlign::Right);
    }
    // A floating amount over the money counter, as the effects draw it.
    status.AddText("PopAddText", "+500", 30).Anchors(0, 0, 0.4f, 0.5f).WithColor(Rgb(40, 90, 255)).bold = true;
    Widget& ribbon = root.AddPanel("PlaceTitle").Anchors(0, 1, 1, 1).Offsets(0, -214, 0, -150);
    ribbon.look = Look::Ribbon;
    ribbon.color = Rgb(140, 47, 27);
    ribbon.AddText("Text", japanese_ ? "ギルドメンバー" : "Guild member", 32).Fill(4).WithColor(Rgb(245, 199, 90)).bold = true;

    Widget& list = root.AddScroll("MemberList").Anchors(0, 0.1f, 1, 1).Offsets(8, 150, -8, -220);
    Widget& content = *list.Content();
    content.spacing = 8;
    content.padding = 4;
    for (int i = 0; i < rows_; ++i) {
        Widget& row = content.AddButton("CharaNode" + std::to_string(i));
        row.look = Look::Card;
        row.color = Rgb(242, 228, 196);
        row.preferredSize = 130;
        if (i % 2 == 1) row.sprite = i == 1 ? "Others/window11" : "Others/window8";  // rows as the roster draws them
        row.onPressDown = [this] { ++pressDowns; };
        row.onPressUp = [this] { ++pressUps; };
        row.onClick = [this] { ++clicks; };
        char no[4];
        std::snprintf(no, sizeof no, "%02d", i % 49);
        row.AddImage("CharaImage", std::string("Member/chara") + no).Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -55, 120, 55);
        std::string name = japanese_ ? "名前：セバスチャン" + std::to_string(i) : "Name : Sebastian " + std::to_string(i);
        row.AddText("Name", name, 26)
            .Anchors(0, 0.5f, 0.7f, 1)
            .Offsets(130, 0, 0, -8)
            .Align(TextAlign::Left)
            .WithColor(colors::DarkText);
        std::string stats = japanese_ ? "HP：<color=#0080A0>120</color>  攻撃力：45  防御力：30  速度：12"
                                      : "HP : <color=#0080A0>120</color>  ATK : 45  DEF : 30  SPD : 12";
        Widget& st = row.AddText("Stats", stats, 22).Anchors(0, 0, 1, 0.5f).Offsets(130, 8, -10, 0).Align(TextAlign::Left);
        st.color = colors::DarkText;
        row.AddText("Level", "Lv" + std::to_string(10 + i), 24)
            .Anchors(0.7f, 0.5f, 1, 1)
            .Offsets(0, 0, -60, -8)
            .WithColor(colors::DarkText);
        row.AddImage("Rank", "Icon/rank" + std::to_string(i % 4 + 1)).Anchors(1, 1, 1, 1).Offsets(-56, -56, -8, -8);
    }

    Widget& controls = root.AddPanel("Controls").Anchors(0, 0.1f, 1, 0.1f).Offsets(8, 4, -8, 146);
    controls.look = Look::DarkWindow;
    controls.color = Rgb(58, 38, 24);
    Widget& slider = controls.Add(std::make_unique<Widget>("Slider", WidgetKind::Slider));
    slider.Anchors(0, 0.5f, 0.5f, 1).Offsets(12, 4, -6, -4);
    slider.minValue = 0;
    slider.maxValue = 5;
    slider.value = 3;
    slider.onValueChanged = [this](float v) { sliderValue = v; };
    Widget& dd = controls.Add(std::make_unique<Widget>("Dropdown", WidgetKind::Dropdown));
    dd.Anchors(0.5f, 0.5f, 1, 1).Offsets(6, 8, -12, -8);
    dd.options = japanese_ ? std::vector<std::string>{"アイテムNo順", "価格順", "所持数順"}
                           : std::vector<std::string>{"Item No", "Price", "Number of items owned"};
    dd.fontSize = 22;
    dd.onSelect = [this](int i) { selectedOption = i; };
    Widget& input = controls.Add(std::make_unique<Widget>("InputField", WidgetKind::InputField));
    input.Anchors(0, 0, 0.6f, 0.5f).Offsets(12, 8, -6, -4);
    input.placeholder = japanese_ ? "名前を入力" : "Enter a name";
    input.fontSize = 24;
    input.onEndEdit = [this](const std::string& s) { endEdit = s; };
    Widget& off =
        controls.AddButton("BtnDisabled", japanese_ ? "使えない" : "Disabled").Anchors(0.6f, 0, 1, 0.5f).Offsets(6, 8, -12, -4);
    off.interactable = false;

    Widget& bar = root.AddPanel("BtnPanel").Anchors(0, 0, 1, 0.1f);
    bar.look = Look::DarkWindow;
    bar.color = Rgb(58, 38, 24);
    const char* labels[] = {"HOME", "QUEST", "BAR", "MEMBER", "SHOP"};
    const char* labelsJa[] = {"ホーム", "クエスト", "酒場", "メンバー", "ショップ"};
    for (int i = 0; i < 5; ++i) {
        Widget& b = bar.AddButton("Button" + std::to_string(i + 1), japanese_ ? labelsJa[i] : labels[i]);
        b.Anchors(i / 5.f, 0, (i + 1) / 5.f, 1).Offsets(4, 8, -4, -8);
        b.look = Look::SecondaryButton;
        b.children.front()->fontSize = 22;
    }
    Widget& bossIcon = root.AddImage("Missing", "Icon/no_such_picture").Anchors(1, 1, 1, 1).Offsets(-40, -40, -4, -4);
    (void)bossIcon;
}
