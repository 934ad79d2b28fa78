// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/Widget.h"

// The animation parameters of an animated picture (a walking figure's
// direction, a trigger). The picture shows the pose of its last integer
// parameter: sprite base followed by the value ("Forest/anime04_2"), so a
// renderer needs nothing more than the sprite name.
class Animator {
public:
    Animator(Widget* picture, std::string spriteBase) : picture_(picture), spriteBase_(std::move(spriteBase)) {}

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 when never set
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    // True once per SetTrigger.
    bool TakeTrigger(const std::string& name) { return triggers_.erase(name) != 0; }

private:
    Widget* picture_;
    std::string spriteBase_;
    std::map<std::string, int> ints_;
    std::set<std::string> triggers_;
};
