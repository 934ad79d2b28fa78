// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/effects/AddTextCntroller.h"
#include "kit/effects/Anime04Controller.h"
#include "kit/effects/Anime05Controller.h"
#include "kit/effects/CharaNodeEventTrigger.h"
#include "kit/effects/EffectList.h"
#include "kit/effects/SelectNodeEventTrigger.h"
#include "kit/effects/TextColor_Boss.h"
#include "kit/effects/TextColor_Rainbow.h"
#include "platform/Random.h"

namespace {

// Longer than the 0.01 s and 0.02 s steps of the effects, so one Update has to run several of
// them.
constexpr float kFrame = 1.0f / 30.0f;

// The twenty steps shrink by 0.1 from 2.2 to 0.3, which sums to 20 * (2.2 + 0.3) / 2 = 25. A
// leading minus turns the whole motion downwards and the text red; other amounts get a plus sign
// put in front.
TEST(FloatingAmount, SignColourAndDirection) {
    struct Case {
        const char* amount;
        const char* shown;
        Color color;
        float travel;  // + up, - down
    } cases[] = {
        {"1", "+1", colors::Blue, 25},
        {"12,345", "+12,345", colors::Blue, 25},
        {"-1,234,567", "-1,234,567", colors::Red, -25},
    };
    for (const Case& c : cases) {
        Widget counter("MoneyPanel", WidgetKind::Panel);
        EffectList effects;
        AddTextCntroller& floating = AddTextCntroller::Spawn(effects, counter, c.amount);
        Widget* text = floating.AddText;
        // Fatal, because the lines below read through this pointer.
        ASSERT_NE(text, nullptr);
        // This first Update is time 0 of the motion: it shows the text and takes one step only,
        // however long the frame is.
        effects.Update(kFrame);
        EXPECT_EQ(text->text, c.shown) << c.amount;
        EXPECT_EQ(text->color, c.color) << c.amount;
        EXPECT_TRUE(floating.AddPoint.empty());
        EXPECT_NEAR(text->localOffset.y, c.travel > 0 ? 2.2f : -2.2f, 1e-4) << "the first step comes at once";
        // Twenty steps 0.01 s apart, several in a frame of 1/30 s: by 1/6 s
        // the first seventeen (2.2 + 2.1 + ... + 0.6 = 23.8), by 0.2 s all
        // twenty; it stays until 0.19 + 0.7 = 0.89 s.
        for (int i = 0; i < 5; ++i) effects.Update(kFrame);
        EXPECT_NEAR(text->localOffset.y, c.travel > 0 ? 23.8f : -23.8f, 1e-3) << c.amount;
        // The last three steps fall due at 0.17, 0.18 and 0.19 s and add 0.5 + 0.4 + 0.3 = 1.2,
        // from 23.8 to 25.
        effects.Update(kFrame);
        EXPECT_NEAR(text->localOffset.y, c.travel, 1e-3) << c.amount;
        // 26 frames after time 0 make 0.867 s, just short of the 0.89 s at which the text goes;
        // the next frame passes it.
        for (int i = 0; i < 20; ++i) effects.Update(kFrame);
        ASSERT_EQ(counter.children.size(), 1u) << "still shown at 0.87 s";
        effects.Update(kFrame);
        EXPECT_TRUE(counter.children.empty()) << "removed at 0.9 s";
        // The list has to drop the finished effect as well as its widget.
        EXPECT_EQ(effects.Count(), 0u);
    }
}

// The forest's pop-up food and the mine's harvested items rise further than
// an amount (3 shrinking by 0.15 over twenty steps: 31.5), their steps 0.01 s
// apart whatever the frame rate, and are gone 0.7 s after the last step.
TEST(FloatingAmount, MotionFamilyMovesAndLeaves) {
    struct Case {
        const char* mover;
        FloatMotionParams params;
        int direction;
        float first, byOneSixth, travel;  // by 1/6 s: seventeen steps
    } cases[] = {
        {"amount", FloatMotion::kAmount, +1, 2.2f, 23.8f, 25.0f},
        {"amount, sinking", FloatMotion::kAmount, -1, -2.2f, -23.8f, -25.0f},
        {"forest food", FloatMotion::kForestFood, +1, 3.0f, 30.6f, 31.5f},
        {"mine item", FloatMotion::kMineItem, +1, 3.0f, 30.6f, 31.5f},
    };
    for (const Case& c : cases) {
        Widget counter("Counter", WidgetKind::Panel);
        Widget& popUp = counter.AddText("PopUp", "+1");
        // A start other than 0 shows that the motion adds to the offset the widget already has
        // instead of overwriting it.
        popUp.localOffset.y = 10;
        FloatMotion motion(popUp, c.params, c.direction);
        EXPECT_NEAR(popUp.localOffset.y, 10 + c.first, 1e-4) << c.mover << ": the first step at once";
        for (int i = 0; i < 5; ++i) motion.Update(kFrame);
        EXPECT_NEAR(popUp.localOffset.y, 10 + c.byOneSixth, 1e-3) << c.mover << ": seventeen steps by 1/6 s";
        motion.Update(kFrame);
        EXPECT_NEAR(popUp.localOffset.y, 10 + c.travel, 1e-3) << c.mover << ": all twenty by 0.2 s";
        for (int i = 0; i < 20; ++i) motion.Update(kFrame);
        EXPECT_EQ(counter.children.size(), 1u) << c.mover << ": still shown at 0.87 s";
        EXPECT_NEAR(popUp.localOffset.y, 10 + c.travel, 1e-3) << c.mover << ": resting";
        // After this frame only the parent and the motion are looked at, since the pop-up has been
        // taken out of its parent.
        motion.Update(kFrame);
        EXPECT_TRUE(counter.children.empty()) << c.mover << ": removed at 0.9 s (0.7 s after the last step)";
        EXPECT_TRUE(motion.Finished()) << c.mover;
    }
}

// Runs frames until the running move of a figure has ended.
template <class Figure>
void FinishMove(Figure& f) {
    // The limit of 60 frames, 2 s, turns a walk that never ends into a failure instead of an
    // endless loop.
    for (int i = 0; i < 60 && f.moveFlg; ++i) f.Update(kFrame);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_FALSE(f.moveFlg);
}

TEST(WanderingFigure, NeverLeavesTheClearing) {
    struct Case {
        float x, y;
        std::initializer_list<int> draws;  // refused directions first
        int direction;
        float endX, endY;
    } cases[] = {
        {2.5f, 0.3f, {1, 1, 2}, 2, 2.0f, 0.3f},    // at the right edge: right refused until left
        {-2.5f, 0.3f, {2, 1}, 1, -2.0f, 0.3f},     // at the left edge
        {0.0f, -1.2f, {0, 0, 3}, 3, 0.0f, -0.7f},  // at the bottom edge
        {0.0f, 2.3f, {3, 0}, 0, 0.0f, 1.8f},       // at the top edge
        {2.48f, 0.3f, {1, 2}, 2, 2.0f, 0.3f},      // rounded to 2.5 first
    };
    for (const Case& c : cases) {
        Widget figure("anime04", WidgetKind::Image);
        ScriptedRandom random;
        random.Ints(c.draws);
        Anime04Controller a(figure, random, 100.0f, "Forest/anime04_");
        a.posX = c.x;
        a.posY = c.y;
        a.moveTime = 0;
        a.Update(kFrame);
        EXPECT_TRUE(a.moveFlg);
        EXPECT_TRUE(random.Empty()) << "drew until an allowed direction";
        EXPECT_EQ(a.animetor.GetInteger("anime04_direction"), c.direction);
        EXPECT_EQ(figure.sprite, "Forest/anime04_" + std::to_string(c.direction)) << "the pose of the walk";
        FinishMove(a);
        EXPECT_NEAR(a.posX, c.endX, 1e-4);
        EXPECT_NEAR(a.posY, c.endY, 1e-4);
        EXPECT_NEAR(figure.localOffset.x, c.endX * 100, 1e-2);
    }
}

// The first wait is 2 s and later ones are 4 s. Harvest mode cuts the wait to nothing, so walks
// follow each other directly.
TEST(WanderingFigure, WaitsFourSecondsOrNoneInHarvestMode) {
    Widget figure("anime04", WidgetKind::Image);
    ScriptedRandom random;
    Anime04Controller a(figure, random);
    EXPECT_FLOAT_EQ(a.posY, 0.3f);
    for (int i = 0; i < 59; ++i) a.Update(kFrame);  // under 2 s: no draw (the scripted source would throw)
    // Filled only now, so that a draw in the 59 frames before, 1.97 s, would have found the script
    // empty.
    random.Ints({1});
    a.Update(kFrame);
    // Sixty float frames of 1/30 s may add up to slightly less than 2 s; a second frame makes sure
    // that the wait is over.
    a.Update(kFrame);
    EXPECT_TRUE(a.moveFlg);
    FinishMove(a);
    // Only a lower bound, because part of the new 4 s may already have run off when the walk ends.
    EXPECT_GT(a.moveTime, 3.0f);

    // Switching the mode on also cancels the wait that is already running.
    a.SetHarvestMode(true);
    EXPECT_FLOAT_EQ(a.moveTime, 0.0f);
    // One draw for each of the two walks that follow.
    random.Ints({2, 2});
    a.Update(kFrame);
    FinishMove(a);
    a.Update(kFrame);
    EXPECT_TRUE(a.moveFlg) << "in harvest mode the next walk follows at once";
    EXPECT_TRUE(random.Empty());
    // Switching the mode off sets the full wait at once, even though a walk is still under way
    // here.
    a.SetHarvestMode(false);
    EXPECT_FLOAT_EQ(a.moveTime, 4.0f);
}

// Sixteen walks of 0.5 make one round: four left to -2, eight right to 2, four left to 0. The
// seventeenth shows that the round starts again with a walk to the left.
TEST(PacingFigure, FourLeftEightRightFourLeft) {
    Widget figure("anime05", WidgetKind::Image);
    Anime05Controller a(figure, 100.0f, "Chara/anime05_");
    std::vector<int> directions;
    for (int move = 0; move < 17; ++move) {
        // Passes the wait before a walk; the direction is read once the walk has begun.
        for (int i = 0; i < 200 && !a.moveFlg; ++i) a.Update(kFrame);
        directions.push_back(a.animetor.GetInteger("anime05_direction"));
        EXPECT_EQ(figure.sprite, "Chara/anime05_" + std::to_string(directions.back()));
        FinishMove(a);
        if (move == 3) {
            EXPECT_NEAR(a.posX, -2.0f, 1e-4);
        }
        if (move == 15) {
            EXPECT_NEAR(a.posX, 0.0f, 1e-4) << "back where it started";
        }
    }
    const std::vector<int> expected = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    EXPECT_EQ(directions, expected);
}

// Ten steps of 0.05, 0.02 s apart: a walk takes 0.2 s at any frame rate.
TEST(PacingFigure, WalksTenStepsInAFifthOfASecond) {
    Widget figure("anime05", WidgetKind::Image);
    Anime05Controller a(figure, 100.0f, "Chara/anime05_");
    // The loop stops on the frame that begins the walk and takes its first step, so that frame is
    // time 0 for the checks below.
    for (int i = 0; i < 40 && !a.moveFlg; ++i) a.Update(kFrame);  // the first wait of 1 s
    ASSERT_TRUE(a.moveFlg);
    EXPECT_NEAR(a.posX, -0.05f, 1e-4) << "the first step at once, to the left";
    for (int i = 0; i < 5; ++i) a.Update(kFrame);
    EXPECT_NEAR(a.posX, -0.45f, 1e-4) << "nine steps by 1/6 s (at 0, 0.02, ... 0.16 s)";
    EXPECT_TRUE(a.moveFlg);
    // The tenth step, due at 0.18 s, and the end of the walk at 0.2 s both fall into this frame.
    a.Update(kFrame);
    EXPECT_NEAR(a.posX, -0.5f, 1e-4);
    EXPECT_FALSE(a.moveFlg) << "the walk ends 0.2 s after it began";
}

TEST(PulsingRedText, RunsBetweenFullAndDarkRed) {
    Widget text("Boss", WidgetKind::Text);
    TextColor_Boss pulse(text);
    std::vector<int> reds;
    for (int i = 0; i < 200 && reds.size() < 17; ++i) {
        pulse.Update(kFrame);
        if (pulse.timeElapsed == 0) reds.push_back(static_cast<int>(std::lround(text.color.r * 255)));
        EXPECT_EQ(text.color.g, 0.0f);
    }
    const std::vector<int> expected = {255, 230, 205, 180, 155, 130, 105, 80, 80, 105, 130, 155, 180, 205, 230, 255, 255};
    EXPECT_EQ(reds, expected);
    EXPECT_EQ(reds.front(), 255) << "the first frame already colours the text";
}

// Follows only the pure colours, where each channel is 0 or 255. The order is blue, cyan, green,
// yellow, red, magenta and blue again, which closes the round.
TEST(RainbowText, PassesEveryHueInOrder) {
    Widget text("Rainbow", WidgetKind::Text);
    TextColor_Rainbow rainbow(text);
    std::vector<std::vector<int>> corners;
    for (int i = 0; i < 200; ++i) {
        rainbow.Update(kFrame);
        std::vector<int> c = {static_cast<int>(std::lround(text.color.r * 255)),
                              static_cast<int>(std::lround(text.color.g * 255)),
                              static_cast<int>(std::lround(text.color.b * 255))};
        bool pure = true;
        for (int v : c) pure = pure && (v == 0 || v == 255);
        // Comparing with the last entry counts a colour held over several frames once, yet lets
        // blue come back at the end.
        if (pure && (corners.empty() || corners.back() != c)) corners.push_back(c);
    }
    const std::vector<std::vector<int>> expected = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0},
                                                    {255, 0, 0}, {255, 0, 255}, {0, 0, 255}};
    // Must come before the resize, which would otherwise fill a short list with empty colours.
    ASSERT_GE(corners.size(), expected.size());
    // 200 frames may run into a second round; only the first is compared.
    corners.resize(expected.size());
    EXPECT_EQ(corners, expected);
}

// Keeps each press as the pair (Sel, ind) in order of arrival and just counts releases, which
// carry no number.
struct BoardSpy : SelectNodeListener {
    std::vector<std::pair<int, int>> downs;
    int ups = 0;
    void NodePushDown(int Sel, int ind) override { downs.push_back({Sel, ind}); }
    void NodePushUP() override { ++ups; }
};

// The roster's counterpart takes a single number, since its trigger has no Sel.
struct RosterSpy : CharaNodeListener {
    std::vector<int> downs;
    int ups = 0;
    void NodePushDown(int ind) override { downs.push_back(ind); }
    void NodePushUP() override { ++ups; }
};

// A trigger hooks itself to the press handlers of its widget and passes its numbers on to the
// listener. A board trigger needs both Sel and num before it reports; a roster trigger needs only
// num.
TEST(NodeTriggers, RelayOnlyOnceSet) {
    BoardSpy board;
    Widget panel("Panel1", WidgetKind::Button);
    SelectNodeEventTrigger& t = SelectNodeEventTrigger::AttachTo(panel, &board);
    panel.onPressDown();
    EXPECT_TRUE(board.downs.empty()) << "an unset trigger does nothing";
    t.Sel = 5;
    panel.onPressDown();
    EXPECT_TRUE(board.downs.empty()) << "num still unset";
    t.num = 3;
    panel.onPressDown();
    panel.onPressUp();
    ASSERT_EQ(board.downs.size(), 1u);
    EXPECT_EQ(board.downs[0], std::make_pair(5, 3));
    EXPECT_EQ(board.ups, 1);

    Widget elsewhere("Panel1", WidgetKind::Button);
    // Attaching without a listener is allowed; with both numbers set, the presses below get past
    // the unset check and reach the missing listener.
    SelectNodeEventTrigger& orphan = SelectNodeEventTrigger::AttachTo(elsewhere, nullptr);
    orphan.Sel = 1;
    orphan.num = 1;
    elsewhere.onPressDown();  // no board on this screen: nothing to call, nothing breaks
    elsewhere.onPressUp();

    RosterSpy roster;
    Widget node("CharaNode", WidgetKind::Button);
    CharaNodeEventTrigger& c = CharaNodeEventTrigger::AttachTo(node, &roster);
    node.onPressDown();
    EXPECT_TRUE(roster.downs.empty()) << "an unset trigger does nothing";
    c.num = 2;
    node.onPressDown();
    node.onPressUp();
    // Disabling blocks press and release alike, so both records stay at the one press made before.
    c.enabled = false;  // the smithy's rows
    node.onPressDown();
    node.onPressUp();
    EXPECT_EQ(roster.downs, std::vector<int>{2});
    EXPECT_EQ(roster.ups, 1) << "a disabled trigger reports no release either";
}

}  // namespace
