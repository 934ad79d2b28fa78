// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/PlaceholderScreen.h"
#include "kit/StandardScreen.h"
#include "tests/support/TestGame.h"

namespace {

// A screen with one plain panel and two overlays, the second declared first
// in the tree but last as an overlay.
class SampleScreen final : public StandardScreen {
public:
    explicit SampleScreen(Context& ctx)
        : StandardScreen(ctx, "ForestForm",
                         {.background = "Back/back_wood", .titleEn = "Forest of grace", .titleJa = "恵みの森"}) {}
    using StandardScreen::ConsumeFirstHelp;
    using StandardScreen::Overlay;
    int pauses = 0;

protected:
    void BuildContent() override {
        Widget& second = Root().AddPanel("SecondOverlay");
        Content().AddText("Line", "content");
        Widget& first = Root().AddPanel("FirstOverlay");
        Root().AddPanel("PlainPanel");
        // The order of these calls sets the stacking of overlays: SecondOverlay was added to the
        // tree first, yet ends up above FirstOverlay.
        Overlay(first);
        Overlay(second);
    }
    void OnPause() override { ++pauses; }
};

std::vector<std::string> TopNames(Widget& root) {
    std::vector<std::string> names;
    for (auto& c : root.children) names.push_back(c->name);
    return names;
}

struct StandardScreenTest : ::testing::Test {
    void OpenSample(const std::string& language = "English") {
        t = std::make_unique<TestGame>(language);
        t->game.Scenes().Register("ForestForm", [this] {
            auto s = std::make_unique<SampleScreen>(t->game.Ctx());
            // Ownership leaves with the returned unique_ptr, so this pointer only watches the
            // screen and is good only while that screen is alive.
            screen = s.get();
            return s;
        });
        t->Open("ForestForm");
    }
    std::unique_ptr<TestGame> t;
    SampleScreen* screen = nullptr;
};

TEST_F(StandardScreenTest, LayersFollowRolesNotInsertionOrder) {
    OpenSample();
    EXPECT_EQ(TopNames(screen->Root()),
              (std::vector<std::string>{"Background", "PlaceTitle", "ContentPanel", "PlainPanel", "StatePanel", "BtnPanel",
                                        "FirstOverlay", "SecondOverlay", "RefusalNotice", "image_Fade"}));
    EXPECT_EQ(t->W("PlaceTitle/Text").text, "Forest of grace");
    EXPECT_EQ(t->W("ContentPanel/Line").text, "content");

    // A panel declared after opening goes below the fade at once.
    Widget& late = screen->Root().AddPanel("LatePanel");
    screen->Overlay(late);
    const auto names = TopNames(screen->Root());
    EXPECT_EQ(names[names.size() - 2], "LatePanel");
    EXPECT_EQ(names.back(), "image_Fade");
}

TEST_F(StandardScreenTest, TitleInJapaneseAndOwnBarButtonAvailable) {
    OpenSample("Japanese");
    EXPECT_EQ(t->W("PlaceTitle/Text").text, "恵みの森");
    EXPECT_EQ(t->W("Button1/Text").text, "ホーム");
    EXPECT_TRUE(t->W("Button1").interactable);
}

TEST_F(StandardScreenTest, PauseAndCloseSaveThePreferences) {
    OpenSample();
    const int before = t->Prefs().SaveCount();
    screen->Pause();
    EXPECT_EQ(screen->pauses, 1);
    EXPECT_EQ(t->Prefs().SaveCount(), before + 1);
    screen->Close();
    EXPECT_EQ(t->Prefs().SaveCount(), before + 2);
}

TEST_F(StandardScreenTest, BackLeadsHomeFromAFacility) {
    OpenSample();
    screen->Back();
    // The current scene is read only after 40 frames, which leaves time for the change to finish.
    t->Frames(40);
    EXPECT_EQ(t->game.Scenes().CurrentName(), "Guild_Home");
}

TEST_F(StandardScreenTest, FirstHelpIsConsumedOnceAndSaved) {
    OpenSample();
    t->Data().HelpFlg = "[Home][Forest][Mine]";
    EXPECT_TRUE(screen->ConsumeFirstHelp("[Forest]"));
    // The matching tag is cut out, the others keep their order, and the shortened list reaches the
    // save at once, so a later visit cannot show the same help again.
    EXPECT_EQ(t->Data().HelpFlg, "[Home][Mine]");
    EXPECT_EQ(t->Save().GetString("HelpFlg", ""), "[Home][Mine]");
    EXPECT_FALSE(screen->ConsumeFirstHelp("[Forest]"));
    // An empty tag must count as absent; a plain substring search would find it in any text.
    EXPECT_FALSE(screen->ConsumeFirstHelp(""));
    EXPECT_EQ(t->Data().HelpFlg, "[Home][Mine]");
}

TEST(PlaceholderScreen, ShowsThePlaceNameAndComingSoon) {
    struct Case {
        const char* language;
        const char* scene;
        const char* title;
        const char* soon;
    } cases[] = {
        {"English", "BarForm", "BAR", "Coming soon"},
        {"Japanese", "ShopKajiForm", "鍛冶屋", "準備中"},
        {"English", "SystemForm", "System", "Coming soon"},
        {"Japanese", "MineForm", "モエレ鉱山", "準備中"},
    };
    for (const Case& c : cases) {
        TestGame t(c.language);
        // The scene may be built by now: register the placeholder in its stead.
        Context& ctx = t.game.Ctx();
        const std::string scene = c.scene;
        // The factory keeps its own copy of the name: scene is destroyed before t, which holds the
        // factory.
        t.game.Scenes().Register(scene, [&ctx, scene] { return std::make_unique<PlaceholderScreen>(ctx, scene); });
        t.Open(c.scene);
        EXPECT_EQ(t.W("PlaceTitle/Text").text, c.title) << c.scene;
        EXPECT_EQ(t.W("NamePanel/SceneText").text, c.title) << c.scene;
        EXPECT_EQ(t.W("NamePanel/SoonText").text, c.soon) << c.scene;
    }
}

}  // namespace
