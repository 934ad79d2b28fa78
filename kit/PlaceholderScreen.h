// SPDX-License-Identifier: MIT
#pragma once
#include "kit/StandardScreen.h"

// A place that is not open yet: the frame with the place's name and a
// "Coming soon" card, so every screen change works end to end.
class PlaceholderScreen final : public StandardScreen {
public:
    PlaceholderScreen(Context& ctx, const std::string& sceneName);

protected:
    void BuildContent() override;
};
