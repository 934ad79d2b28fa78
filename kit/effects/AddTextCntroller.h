// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

#include "kit/effects/Effect.h"
#include "kit/effects/FloatMotion.h"
#include "platform/Widget.h"

class EffectList;

// The floating amount over a counter: "+" and the amount in blue rising, or
// the amount as given (with its minus sign) in red sinking; it is removed
// once it has moved. A screen only creates it and sets the amount:
//
//   AddTextCntroller::Spawn(effects_, status_.MoneyPanel(), "-" + GroupThousands(price));
//
// (or constructs one on its own text widget and sets AddPoint).
class AddTextCntroller final : public Effect {
public:
    explicit AddTextCntroller(Widget& text) : AddText(&text) {}

    // Creates the text widget "AddText" centred on `counterPanel` and the
    // controller that moves it, with `amount` set.
    static AddTextCntroller& Spawn(EffectList& effects, Widget& counterPanel, const std::string& amount);

    void Update(float dt) override;
    bool Finished() const override { return started_ && !motion_; }

    Widget* AddText;       // null once the text has been removed
    std::string AddPoint;  // the amount as text; empty when idle

private:
    std::unique_ptr<FloatMotion> motion_;
    bool started_ = false;
};
