// SPDX-License-Identifier: MIT
#include "shell/event/EventController.h"

#include <algorithm>
#include <memory>

#include "kit/Scenes.h"
#include "kit/Timeline.h"
#include "platform/RichText.h"
#include "shell/event/GuildMasterName.h"
#include "state/MemberData.h"

namespace {
using EventLayout::kFadeColor;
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

void EventController::BuildContent() {
    ui_.emplace(EventLayout::Build(Root(), Ctx().data, Ctx().data.eventName == "Event01"));
    EventLayout::Widgets& ui = *ui_;
    ui.text.window.onClick = [this] { BtnTextWin(); };
    ui.name.ok.onClick = [this] { BtnInputName(); };
    kit::WireNameField(ui.name.field, ui.name.error, [this] { BtnInputName(); });
    Overlay(ui.name.shade);
    Overlay(ui.fade);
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
    Widget& mark = ui_->text.nextMark;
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
    EventLayout::Widgets& ui = *ui_;
    if (step->startMusic) Ctx().audio.PlayMusic(MusicTrack(script_->music), Ctx().data.sound_volume);
    if (step->showWindow) {
        ui.speakers.panel.shown = true;
        ui.text.window.shown = true;
    }
    if (step->rightPicture) ui.speakers.right.image.sprite = step->rightPicture;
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
    ui_->speakers.left.image.sprite = face;
    ui_->home.newcomer.sprite = face;
}

void EventController::SetFront(Front front) {
    if (front == Front::Keep) return;
    const EventLayout::Speakers& both = ui_->speakers;
    const EventLayout::Speaker& speaker = front == Front::Player ? both.left : both.right;
    const EventLayout::Speaker& listener = front == Front::Player ? both.right : both.left;
    DrawLast(speaker.panel);
    speaker.image.color = colors::White;
    listener.image.color = kBehind;
}

void EventController::StartLine(std::string line) {
    talkText_ = std::move(line);
    ui_->text.text.text.clear();
    Sequences().Start(TextWrite(++writeSerial_));
}

Task EventController::TextWrite(int serial) {
    const std::string line = talkText_;
    Widget& mainText = ui_->text.text;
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
    ui_->text.text.text = talkText_;
    talkText_.clear();
}

void EventController::OpenNameEntry() {
    const EventLayout::NameEntry& entry = ui_->name;
    entry.error.text.clear();
    entry.field.text.clear();
    entry.shade.shown = true;
}

void EventController::BtnInputName() {
    const EventStep* step = CurrentStep();
    if (leaving_ || !step || step->kind != StepKind::NameEntry) return;
    const EventLayout::NameEntry& entry = ui_->name;
    const std::string name = entry.field.text;
    NameProblem problem = CheckGuildMasterName(name);
    if (problem != NameProblem::None) {
        entry.error.text = NameProblemText(problem, Ctx().data.IsJapanese());
        return;
    }
    charaName_ = name;
    WriteGuildMasterRecord(Ctx().save, name);
    entry.shade.shown = false;
    ++eventPoint_;
    SwitchEvent();
}

void EventController::Leave() {
    if (leaving_) return;
    leaving_ = true;
    Sequences().Start(MLoadScene());
}

Task EventController::MStartScene() {
    Widget& fade = ui_->fade;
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
    Widget& newcomer = ui_->home.newcomer;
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
    Widget& master = ui_->home.bruno;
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
    Widget& fade = ui_->fade;
    fade.shown = true;
    kit::Timeline line(Sequences());
    for (int alpha = 10;; alpha = std::min(255, alpha + 10)) {
        fade.color = WithAlpha(kFadeColor, alpha);
        co_await line.After(0.01);
        if (alpha >= 255) break;
    }
    Ctx().scenes.Load(scenes::kHome);
}
