// SPDX-License-Identifier: MIT
#pragma once
#include "unicode/plain_unicode.h"
