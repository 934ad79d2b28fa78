// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "kit/StandardScreen.h"
#include "shell/event/EventLayout.h"
#include "shell/event/EventScript.h"

// The story scene "EventForm": plays the conversation named by eventName
// over a view of the guild home, one step per tap, then clears eventName and
// goes home. A scene left before its end plays again from the start.
class EventController final : public StandardScreen {
public:
    explicit EventController(Context& ctx);

    // Runs the current step of the script.
    void SwitchEvent();
    // The text window: completes the line being written, or moves on.
    void BtnTextWin();
    // The name entry's OK button: takes the typed name, or refuses it.
    void BtnInputName();

    int EventPoint() const { return eventPoint_; }
    const std::string& TalkText() const { return talkText_; }
    const std::string& CharaName() const { return charaName_; }

    static constexpr double kLetterSeconds = 0.08;
    static constexpr const char* kPlayerPortrait = EventLayout::kPlayerPortrait;
    // The player before the contract is signed: no guild master's crown yet.
    static constexpr const char* kNewcomerPortrait = "Member/newcomer";
    static constexpr const char* kBrunoPortrait = EventLayout::kBrunoPortrait;

    void Update(float dt) override;

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    const EventStep* CurrentStep() const;
    bool NameEntryAhead() const;
    void ShowPlayerPortrait();
    void SetFront(Front front);
    void StartLine(std::string line);
    void OpenNameEntry();
    void Leave();

    Task MStartScene();
    Task EventStart();
    Task Event01_08();
    Task MLoadScene();
    Task TextWrite(int serial);

    const EventScript* script_ = nullptr;
    int eventPoint_ = 0;
    std::string talkText_;
    std::string charaName_;
    int writeSerial_ = 0;
    bool leaving_ = false;
    float blink_ = 0;
    std::optional<EventLayout::Widgets> ui_;
};
