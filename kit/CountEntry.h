// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Widget.h"
#include "state/DataStorage.h"

namespace kit {

// What a number field keeps of typed text: its digits, nothing else (so a
// minus sign, a point or a letter never reaches the count).
std::string DigitsOnly(std::string_view text);
// The whole number of a text of digits, at most int32; "" or a number too
// large for 32 bits is no number.
std::optional<std::int32_t> ParseCount(std::string_view digits);

// The count entry of the shops and the exchange: "-", "+", "MAX" and a number
// field. The screen gives its limit rule as a plain function: how many the
// player may take now (money, stock, room...), 0 when not even one.
//   - Minus: one less while above the minimum (1).
//   - Plus: one more while that stays within the limit.
//   - Max: the limit itself (0 when not even one is allowed).
//   - A typed number: 0 gives the minimum; more is cut to the limit. Text
//     with no digits, or too large for 32 bits, changes nothing.
// `onPress` runs after every press and every accepted entry, changed or not
// (the screen plays its click and redraws the total there).
class CountEntry {
public:
    using Limit = std::function<std::int32_t()>;
    using Pressed = std::function<void(std::int32_t count)>;

    explicit CountEntry(Limit limit, Pressed onPress = {}, std::int32_t minimum = 1);
    CountEntry(const CountEntry&) = delete;  // the buttons hold `this`
    CountEntry& operator=(const CountEntry&) = delete;

    // Builds "CountPanel" in `parent` (about 400 x 80): BtnMinus, CountField
    // (an input field), BtnPlus and BtnMax. Place it with Anchors/Offsets.
    Widget& Build(Widget& parent, const DataStorage& data);
    // Hides the number field and puts the button BtnCnt (its label CntText,
    // "1") in its place: the count is then typed in the number entry that
    // `onCount` opens, not in the dialog. Call after Build.
    Widget& AddCountButton(std::function<void()> onCount);
    // The count button's label: the screen writes what it counts there (the
    // guild shop's placing may differ from the entry's count).
    Widget& CountLabel() { return *label_; }

    std::int32_t Count() const { return count_; }
    // Sets the count as is (opening a dialog: 1) and shows it.
    void Reset(std::int32_t count);
    void Minus();
    void Plus();
    void Max();
    // Returns false (nothing changed, the field shows the count again) when
    // the text holds no number.
    bool Typed(std::string_view text);

private:
    std::int32_t LimitNow() const;
    void Announce();
    void Show();
    Limit limit_;
    Pressed onPress_;
    std::int32_t minimum_;
    std::int32_t count_;
    Widget* field_ = nullptr;
    Widget* label_ = nullptr;
};

}  // namespace kit
