// SPDX-License-Identifier: MIT
#include "kit/CountEntry.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "kit/Palette.h"

namespace kit {

std::string DigitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::optional<std::int32_t> ParseCount(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // 2147483647 passes, 2147483648 does not.
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

CountEntry::CountEntry(Limit limit, Pressed onPress, std::int32_t minimum)
    : limit_(std::move(limit)), onPress_(std::move(onPress)), minimum_(minimum), count_(minimum) {}

Widget& CountEntry::Build(Widget& parent, const DataStorage& data) {
    Widget& panel = parent.AddPanel("CountPanel");
    panel.color = colors::Clear;
    Widget& minus = panel.AddButton("BtnMinus", "-", [this] { Minus(); }).Anchors(0, 0, 0.2f, 1).Offsets(0, 0, -4, 0);
    minus.look = Look::SecondaryButton;
    Widget& field = panel.Add(std::make_unique<Widget>("CountField", WidgetKind::InputField));
    field.Anchors(0.2f, 0, 0.55f, 1).Offsets(4, 0, -4, 0);
    field.look = Look::Card;
    field.color = palette::kParchment;
    field.fontSize = 30;
    field.onEndEdit = [this](const std::string& text) { Typed(text); };
    Widget& plus = panel.AddButton("BtnPlus", "+", [this] { Plus(); }).Anchors(0.55f, 0, 0.75f, 1).Offsets(4, 0, -4, 0);
    plus.look = Look::SecondaryButton;
    panel.AddButton("BtnMax", data.Tr("MAX", "最大"), [this] { Max(); }).Anchors(0.75f, 0, 1, 1).Offsets(4, 0, 0, 0);
    // Must be set before Show, which does nothing while field_ is null.
    field_ = &field;
    Show();
    return panel;
}

// A missing limit function or a negative result counts as 0.
std::int32_t CountEntry::LimitNow() const { return std::max<std::int32_t>(0, limit_ ? limit_() : 0); }

// Skips the minimum, the limit and onPress, so the caller answers for the value and for redrawing
// its total.
void CountEntry::Reset(std::int32_t count) {
    count_ = count;
    Show();
}

void CountEntry::Minus() {
    if (count_ > minimum_) --count_;
    Announce();
}

void CountEntry::Plus() {
    // The first test keeps count_ + 1 from overflowing when the limit is the largest int32.
    if (count_ < std::numeric_limits<std::int32_t>::max() && count_ + 1 <= LimitNow()) ++count_;
    Announce();
}

void CountEntry::Max() {
    // May go below the minimum: with a limit of 0 the count becomes 0, and Minus then leaves it
    // there.
    count_ = LimitNow();
    Announce();
}

bool CountEntry::Typed(std::string_view text) {
    const std::optional<std::int32_t> n = ParseCount(DigitsOnly(text));
    if (!n) {
        Show();
        return false;
    }
    // With minimum 1 and limit 8, "12" gives 8, "0" gives 1, and "-3" gives 3 because the sign was
    // dropped.
    count_ = *n <= 0 ? minimum_ : std::min(*n, LimitNow());
    Announce();
    return true;
}

void CountEntry::Announce() {
    Show();
    if (onPress_) onPress_(count_);
}

Widget& CountEntry::AddCountButton(std::function<void()> onCount) {
    Widget& panel = *field_->parent;
    field_->shown = false;
    Widget& cnt = panel.AddButton("BtnCnt", "", std::move(onCount));
    cnt.anchorMin = field_->anchorMin;
    cnt.anchorMax = field_->anchorMax;
    cnt.offsetMin = field_->offsetMin;
    cnt.offsetMax = field_->offsetMax;
    cnt.look = Look::Card;
    cnt.color = palette::kParchment;
    Widget& label = cnt.AddText("CntText", "1", 30).Fill(4).WithColor(colors::DarkText);
    label.bold = true;
    label_ = &label;
    return cnt;
}

void CountEntry::Show() {
    if (field_) field_->text = std::to_string(count_);
}

}  // namespace kit
