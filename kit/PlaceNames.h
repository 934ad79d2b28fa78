// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "state/DataStorage.h"

namespace kit {

// The name a place goes by on its title ribbon, in both languages.
struct PlaceName {
    std::string en;
    std::string ja;
};
// "Blacksmith" / "鍛冶屋" for "ShopKajiForm"; the scene name itself, in both
// languages, for a scene the game does not know.
PlaceName PlaceNameOf(const std::string& sceneName);

}  // namespace kit
