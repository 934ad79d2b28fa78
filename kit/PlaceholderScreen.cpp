#include "kit/PlaceholderScreen.h"

#include "kit/ScreenFrame.h"

PlaceholderScreen::PlaceholderScreen(Context& ctx, const std::string& sceneName)
    : Screen(sceneName), ctx_(ctx), shell_(ctx, *this), status_(ctx.data) {}

void PlaceholderScreen::Open() {
    Widget& root = Root();
    root.AddImage("Background", "Back/back_wood").Fill().preserveAspect = false;
    status_.Build(root);
    layout::AddPlaceTitle(root, SceneName());
    Widget& content = layout::AddContentArea(root);
    Widget& card = content.AddPanel("NamePanel").At(0.5f, 0.5f, 520, 200);
    card.look = Look::Card;
    card.color = Color::Rgb255(242, 228, 196);
    card.AddText("SceneText", SceneName(), 34).Fill(10).WithColor(colors::DarkText);
    shell_.Build(true, SceneName() == "Guild_Home");
}
