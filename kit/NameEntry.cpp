// SPDX-License-Identifier: MIT
#include "kit/NameEntry.h"

#include "platform/Utf8Text.h"
#include "platform/Widget.h"

NameProblem CheckName(std::string_view name) {
    if (name.empty()) return NameProblem::Empty;
    // Units are not bytes: twelve kana pass at 36 bytes of UTF-8, while a character beyond U+FFFF
    // counts as two.
    if (utf8::Utf16Units(name) > kMaxNameUnits) return NameProblem::TooLong;
    return NameProblem::None;
}

std::string NameProblemText(NameProblem problem, bool japanese) {
    switch (problem) {
        case NameProblem::Empty: return japanese ? "名前が入力されていません。" : "The name is not entered.";
        case NameProblem::TooLong: return japanese ? "名前が長すぎます。" : "The name is too long.";
        case NameProblem::None: break;
    }
    return "";
}

namespace kit {

void WireNameField(Widget& field, Widget& errorText, std::function<void()> onConfirm) {
    Widget* error = &errorText;
    field.onEdit = [error](const std::string& text) {
        if (CheckName(text) == NameProblem::None) error->text.clear();
    };
    field.onSubmit = std::move(onConfirm);
}

}  // namespace kit
