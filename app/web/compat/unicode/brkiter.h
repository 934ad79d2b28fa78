#pragma once
#include "unicode/plain_unicode.h"
