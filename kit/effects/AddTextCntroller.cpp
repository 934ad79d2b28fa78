#include "kit/effects/AddTextCntroller.h"

#include "kit/effects/EffectList.h"

AddTextCntroller& AddTextCntroller::Spawn(EffectList& effects, Widget& counterPanel, const std::string& amount) {
    // A counter shows its title at the top left and its value at the bottom
    // right. A rising amount starts on the value's row and ends in the free
    // right half of the title's row; a sinking one starts there. Either way
    // it stays clear of the title.
    const bool sinking = !amount.empty() && amount.front() == '-';
    Widget& text = counterPanel.AddText("AddText", "", 26);
    // Half a counter is a little lower than a line of 26: the box reaches 2
    // units past it on either side so the amount is never squeezed.
    if (sinking) text.Anchors(0.45f, 0.5f, 1, 1).Offsets(0, -2, -8, 2);
    else text.Anchors(0.45f, 0, 1, 0.5f).Offsets(0, -2, -8, 2);
    text.align = TextAlign::Right;
    text.bold = true;
    AddTextCntroller& c = effects.Add<AddTextCntroller>(text);
    c.AddPoint = amount;
    return c;
}

void AddTextCntroller::Update(float dt) {
    if (motion_) {
        motion_->Update(dt);
        if (motion_->Finished()) {
            motion_.reset();
            AddText = nullptr;
        }
    }
    if (AddPoint.empty() || !AddText) return;
    const bool minus = AddPoint.front() == '-';
    AddText->text = minus ? AddPoint : "+" + AddPoint;
    AddText->color = minus ? colors::Red : colors::Blue;
    AddPoint.clear();
    started_ = true;
    motion_ = std::make_unique<FloatMotion>(*AddText, FloatMotion::kAmount, minus ? -1 : +1);
}
