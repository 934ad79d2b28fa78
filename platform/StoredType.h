// SPDX-License-Identifier: MIT
#pragma once

// The type column of a stored row: the save store, the preference store, the
// export file and the import check all read and write these numbers.
namespace stored_type {
enum Code : int { kInt = 1, kFloat = 2, kString = 3, kIntList = 4 };
}  // namespace stored_type
