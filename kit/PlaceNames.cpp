// SPDX-License-Identifier: MIT
#include "kit/PlaceNames.h"

#include "kit/Scenes.h"

namespace kit {

PlaceName PlaceNameOf(const std::string& sceneName) {
    const scenes::Scene* s = scenes::Find(sceneName);
    if (!s || s->en.empty()) return {sceneName, sceneName};
    return {std::string(s->en), std::string(s->ja)};
}

}  // namespace kit
