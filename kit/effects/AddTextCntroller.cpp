#include "kit/effects/AddTextCntroller.h"

#include "kit/effects/EffectList.h"

AddTextCntroller& AddTextCntroller::Spawn(EffectList& effects, Widget& counterPanel, const std::string& amount) {
    Widget& text = counterPanel.AddText("AddText", "", 30).Fill();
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
