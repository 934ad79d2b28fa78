// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "state/DataStorage.h"

// The builder's texts for each row, in the current language, at the
// current levels.
namespace build_texts {
std::string RowName(const DataStorage& d, int row);
std::string RowInfo(const DataStorage& d, int row);
// The purchase confirmation.
std::string ConfirmIcon(int row);
std::string ConfirmTitle(const DataStorage& d, int row);
std::string ConfirmInfo(const DataStorage& d, int row);
}  // namespace build_texts
