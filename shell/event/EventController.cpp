// SPDX-License-Identifier: MIT
#include "shell/event/EventController.h"

#include <algorithm>
#include <memory>

#include "kit/Palette.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/Timeline.h"
#include "shell/event/GuildMasterName.h"
#include "platform/RichText.h"
#include "state/MemberData.h"

namespace {
const Color kFadeColor = Color::Rgb255(20, 20, 20);
const Color kBehind = Color::Rgb255(150, 150, 150);  // the listener is drawn a little darker

const char* MusicTrack(EventMusic m) {
    switch (m) {
        case EventMusic::Opening: return "event_opening";
        case EventMusic::Boss: return "event_boss";
        case EventMusic::Finale: return "event_finale";
    }
    return "event_opening";
}

Color WithAlpha(Color c, int alpha) {
    c.a = alpha / 255.f;
    return c;
}

// Moves `w` to the end of its parent's children: drawn above its siblings.
void DrawLast(Widget& w) {
    Widget* parent = w.parent;
    auto it = std::find_if(parent->children.begin(), parent->children.end(),
                           [&w](const std::unique_ptr<Widget>& c) { return c.get() == &w; });
    std::unique_ptr<Widget> moved = std::move(*it);
    parent->children.erase(it);
    parent->children.push_back(std::move(moved));
}

}  // namespace

// The story draws its own hall and runs its own fades.
EventController::EventController(Context& ctx)
    : StandardScreen(ctx, scenes::kEvent, {.statusBar = false, .bottomBar = false, .fade = false}) {}

void EventController::BuildHomeView(Widget& root) {
    DataStorage& d = Ctx().data;
    // The guild's hall: its back wall, hearth and rug, seen whole.
    Widget& view = root.AddImage("HomeView", "Back/story").Fill();
    view.color = Color::Rgb255(215, 205, 195);
    view.preserveAspect = false;
    // The facilities as the guild home shows them, drawn only.
    Widget& training = view.AddImage("BtnTraining", "Guild/guild_home_step").At(0.12f, 0.84f, 130, 100);
    training.shown = d.TrainingRoom > 0;
    Widget& statue = view.AddImage("BtnLuckyStatue", "Guild/guild_lucky1").At(0.88f, 0.84f, 110, 130);
    statue.shown = d.LuckyStatue > 0;

    Widget& event1 = view.AddPanel("event1").Fill();
    event1.color = colors::Clear;
    // Bruno stands in the hall with the face he speaks with.
    event1.AddImage("anime07", kBrunoPortrait).At(0.62f, 0.84f, 140, 140);
    event1.AddImage("anime01", kPlayerPortrait).At(0.38f, 0.84f, 140, 140);
    Widget& event2 = view.AddPanel("event2").Fill();
    event2.color = colors::Clear;
    event2.AddImage("Maid", "Guild/maid").At(0.62f, 0.84f, 140, 140);
    event2.AddImage("Master", kPlayerPortrait).At(0.38f, 0.84f, 140, 140);
    bool opening = d.eventName == "Event01";
    event1.shown = opening;
    event2.shown = !opening;

    layout::AddPlaceTitle(root, d.Tr("Guild home", "ギルドホーム"), 0);
}

void EventController::BuildCharacters(Widget& root) {
    // The two speakers stand side by side over the text window, touching in
    // the middle; the one in front is the last child (drawn last). They do
    // not overlap: a round token would let the other's emblem show through.
    Widget& panel = root.AddPanel("CharaPanel").Anchors(0, 0, 1, 0).Offsets(0, 300, 0, 860);
    panel.color = colors::Clear;
    Widget& left = panel.AddPanel("CharaL").Anchors(0.02f, 0, 0.5f, 1);
    left.color = colors::Clear;
    left.AddImage("CharaL_Image", kPlayerPortrait).Fill();
    Widget& right = panel.AddPanel("CharaR").Anchors(0.5f, 0, 0.98f, 1);
    right.color = colors::Clear;
    right.AddImage("CharaR_Image", "Others/NoneImage").Fill();
    panel.shown = false;
}

void EventController::BuildTextWindow(Widget& root) {
    Widget& win = root.AddButton("TextWindow", "", [this] { BtnTextWin(); }).Anchors(0, 0, 1, 0).Offsets(16, 24, -16, 300);
    win.look = Look::DarkWindow;
    win.color = palette::kWood;
    Widget& text = win.AddText("MainText", "", 26).Fill(22).Align(TextAlign::Left);
    text.valign = VAlign::Top;
    // Shown once a line is written whole: a tap moves on.
    Widget& mark = win.AddText("NextMark", "▼", 24).Anchors(1, 0, 1, 0).Offsets(-52, 10, -16, 44);
    mark.color = palette::kGold;
    mark.shown = false;
    win.shown = false;
}

void EventController::BuildNameEntry(Widget& root) {
    DataStorage& d = Ctx().data;
    Widget& shade = root.AddPanel("InputPanel").Fill();
    shade.color = Color::Rgb255(0, 0, 0, 120);
    Widget& win = shade.AddPanel("Window").At(0.5f, 0.55f, 560, 420);
    win.look = Look::Card;
    win.color = Color::Rgb255(242, 228, 196);
    win.AddText("TitleText", d.Tr("Please enter your name.", "名前を入力してください。"), 30)
        .Anchors(0, 1, 1, 1).Offsets(20, -90, -20, -20).WithColor(colors::DarkText);
    Widget& field = win.Add(std::make_unique<Widget>("NameInput", WidgetKind::InputField));
    field.Anchors(0, 1, 1, 1).Offsets(40, -190, -40, -110);
    field.fontSize = 30;
    win.AddText("ErrorText", "", 24).Anchors(0, 1, 1, 1).Offsets(20, -250, -20, -195).WithColor(colors::Red);
    Widget& ok = win.AddButton("BtnInputName", d.Tr("OK", "決定"), [this] { BtnInputName(); })
                     .Anchors(0.5f, 0, 0.5f, 0).Offsets(-130, 30, 130, 120);
    ok.Child("Text").fontSize = 30;
    kit::WireNameField(field, win.Child("ErrorText"), [this] { BtnInputName(); });
    shade.shown = false;
}

void EventController::BuildContent() {
    Widget& root = Root();
    BuildHomeView(root);
    BuildCharacters(root);
    BuildTextWindow(root);
    BuildNameEntry(root);
    Widget& fade = root.AddImage("FadeImage").Fill();
    fade.look = Look::Fade;
    fade.color = WithAlpha(kFadeColor, 0);
    fade.shown = false;
    Overlay(root.Child("InputPanel"));
    Overlay(fade);
}

void EventController::OnOpened() {
    DataStorage& d = Ctx().data;
    if (auto master = LoadMember(Ctx().save, 0)) charaName_ = master->name;
    Ctx().audio.SetMusicVolume(d.sound_volume);
    script_ = FindEventScript(d.eventName);
    talkText_.clear();
    Sequences().Start(MStartScene());
    eventPoint_ = 0;
    SwitchEvent();
}

void EventController::Update(float dt) {
    const EventStep* step = CurrentStep();
    Widget& mark = Root().Child("NextMark");
    const bool waiting = !leaving_ && step && step->kind == StepKind::Line && talkText_.empty();
    // It blinks, half a second on and half off, while the line waits for the tap.
    blink_ = waiting ? blink_ + dt : 0;
    mark.shown = waiting && static_cast<int>(blink_ * 2) % 2 == 0;
}

const EventStep* EventController::CurrentStep() const {
    if (!script_ || eventPoint_ < 0 || eventPoint_ >= static_cast<int>(script_->steps.size())) return nullptr;
    return &script_->steps[eventPoint_];
}

void EventController::SwitchEvent() {
    const EventStep* step = CurrentStep();
    // An event without a script (or past its end) must not hold the player
    // here: the home button would lead back to it forever.
    if (!step) return Leave();
    Widget& root = Root();
    if (step->startMusic) Ctx().audio.PlayMusic(MusicTrack(script_->music), Ctx().data.sound_volume);
    if (step->showWindow) {
        root.Child("CharaPanel").shown = true;
        root.Child("TextWindow").shown = true;
    }
    if (step->rightPicture) root.Child("CharaR_Image").sprite = step->rightPicture;
    ShowPlayerPortrait();
    SetFront(step->front);
    if (step->masterLeaves) Sequences().Start(Event01_08());
    switch (step->kind) {
        case StepKind::Line: StartLine(ComposeLine(*step, charaName_, Ctx().data.IsJapanese())); break;
        case StepKind::Entrance: Sequences().Start(EventStart()); break;
        case StepKind::NameEntry: OpenNameEntry(); break;
        case StepKind::Leave: Leave(); break;
    }
}

bool EventController::NameEntryAhead() const {
    if (!script_) return false;
    for (std::size_t k = static_cast<std::size_t>(std::max(0, eventPoint_)); k < script_->steps.size(); ++k)
        if (script_->steps[k].kind == StepKind::NameEntry) return true;
    return false;
}

void EventController::ShowPlayerPortrait() {
    // The crown badge comes with the name: a stranger does not wear it.
    const char* face = NameEntryAhead() ? kNewcomerPortrait : kPlayerPortrait;
    Root().Child("CharaL_Image").sprite = face;
    Root().Child("anime01").sprite = face;
}

void EventController::SetFront(Front front) {
    if (front == Front::Keep) return;
    Widget& left = Root().Child("CharaL");
    Widget& right = Root().Child("CharaR");
    Widget& speaker = front == Front::Player ? left : right;
    Widget& listener = front == Front::Player ? right : left;
    DrawLast(speaker);
    speaker.Child(speaker.name + "_Image").color = colors::White;
    listener.Child(listener.name + "_Image").color = kBehind;
}

void EventController::StartLine(std::string line) {
    talkText_ = std::move(line);
    Root().Child("MainText").text.clear();
    Sequences().Start(TextWrite(++writeSerial_));
}

Task EventController::TextWrite(int serial) {
    const std::string line = talkText_;
    Widget& mainText = Root().Child("MainText");
    const auto ends = RichCharacterEnds(line);
    kit::Timeline letters(Sequences());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // A tap showed the line whole, or a newer line took over.
        if (serial != writeSerial_ || talkText_.empty()) co_return;
        mainText.text = line.substr(0, ends[i]);
        if (i + 1 < ends.size()) co_await letters.After(kLetterSeconds);
    }
    if (serial == writeSerial_) talkText_.clear();
}

void EventController::BtnTextWin() {
    const EventStep* step = CurrentStep();
    // Only a written line waits for a tap; the entrance moves on by itself and
    // the name entry waits for a valid name.
    if (leaving_ || !step || step->kind != StepKind::Line) return;
    if (talkText_.empty()) {
        ++eventPoint_;
        SwitchEvent();
        return;
    }
    Root().Child("MainText").text = talkText_;
    talkText_.clear();
}

void EventController::OpenNameEntry() {
    Widget& panel = Root().Child("InputPanel");
    panel.Child("Window/ErrorText").text.clear();
    panel.Child("Window/NameInput").text.clear();
    panel.shown = true;
}

void EventController::BtnInputName() {
    const EventStep* step = CurrentStep();
    if (leaving_ || !step || step->kind != StepKind::NameEntry) return;
    Widget& panel = Root().Child("InputPanel");
    const std::string name = panel.Child("Window/NameInput").text;
    NameProblem problem = CheckGuildMasterName(name);
    if (problem != NameProblem::None) {
        panel.Child("Window/ErrorText").text = NameProblemText(problem, Ctx().data.IsJapanese());
        return;
    }
    charaName_ = name;
    WriteGuildMasterRecord(Ctx().save, name);
    panel.shown = false;
    ++eventPoint_;
    SwitchEvent();
}

void EventController::Leave() {
    if (leaving_) return;
    leaving_ = true;
    Sequences().Start(MLoadScene());
}

Task EventController::MStartScene() {
    Widget& fade = Root().Child("FadeImage");
    fade.shown = true;
    kit::Timeline line(Sequences());
    for (int alpha = 245;; alpha = std::max(0, alpha - 10)) {
        if (leaving_) co_return;  // the fade out owns the picture now
        fade.color = WithAlpha(kFadeColor, alpha);
        if (alpha == 0) break;
        co_await line.After(0.01);
    }
    fade.shown = false;
}

Task EventController::EventStart() {
    // Heights in hundredths of a figure unit; the figure starts below the floor.
    Widget& newcomer = Root().Child("anime01");
    int height = -200;
    newcomer.localOffset.y = static_cast<float>(height);
    kit::Timeline line(Sequences());
    while (height <= -50) {
        height += 5;
        newcomer.localOffset.y = static_cast<float>(height);
        co_await line.After(0.01);
    }
    co_await line.After(0.5);
    if (eventPoint_ != 0 || leaving_) co_return;
    eventPoint_ = 1;
    SwitchEvent();
}

Task EventController::Event01_08() {
    Widget& master = Root().Child("anime07");
    kit::Timeline line(Sequences());
    for (int i = 0; i < 20; ++i) {
        master.localOffset.y += 10;
        co_await line.After(0.01);
    }
    master.shown = false;
}

Task EventController::MLoadScene() {
    // Cleared first: an event is never played twice once its end is reached.
    Ctx().data.eventName.clear();
    Ctx().data.Save("eventName");
    Widget& fade = Root().Child("FadeImage");
    fade.shown = true;
    kit::Timeline line(Sequences());
    for (int alpha = 10;; alpha = std::min(255, alpha + 10)) {
        fade.color = WithAlpha(kFadeColor, alpha);
        co_await line.After(0.01);
        if (alpha >= 255) break;
    }
    Ctx().scenes.Load(scenes::kHome);
}
