#pragma once
#include "platform/Screen.h"
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "state/Context.h"

// A scene that is not built yet: its name, the status bar and the bottom bar,
// so every screen change works end to end.
class PlaceholderScreen final : public Screen {
public:
    PlaceholderScreen(Context& ctx, const std::string& sceneName);
    void Open() override;
    void Back() override { shell_.Back(); }

private:
    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
};
