// SPDX-License-Identifier: MIT
#include "platform/TextMeasure.h"

namespace {
TextMeasure* g_measure = nullptr;
}  // namespace

TextMeasure* CurrentTextMeasure() { return g_measure; }

void SetTextMeasure(TextMeasure* measure) { g_measure = measure; }
