// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Screen.h"

// A text-heavy screen in the game's own style for the front end's smoke test
// and frame benchmark: a status bar, a title ribbon, a list of `rows`
// member rows mixing Japanese and English, a bottom bar with buttons, and one
// of each control.
class SampleScreen final : public Screen {
public:
    SampleScreen(bool japanese, int rows) : Screen("SampleForm"), japanese_(japanese), rows_(rows) {}
    void Open() override;
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void Back() override { ++backs; }

    int pauses = 0;
    int resumes = 0;
    int backs = 0;
    int clicks = 0;
    int pressDowns = 0;
    int pressUps = 0;
    float sliderValue = -1;
    int selectedOption = -1;
    std::string endEdit;

private:
    bool japanese_;
    int rows_;
};
