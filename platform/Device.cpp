// SPDX-License-Identifier: MIT
#include "platform/Device.h"

std::string LanguageFromLocale(const std::string& locale) { return locale.rfind("ja", 0) == 0 ? "Japanese" : "English"; }
