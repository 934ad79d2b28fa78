// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// An error message in a box of the desktop's own, for a player who has no
// terminal to read it in. Works before SDL is started; does nothing where
// no box can be shown.
void ShowErrorBox(const std::string& title, const std::string& text);
