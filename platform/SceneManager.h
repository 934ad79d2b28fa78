// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Screen.h"

// Objects that outlive a scene load (found by name, like the shop music).
class Survivor {
public:
    virtual ~Survivor() = default;
    virtual void Update(float dt) { (void)dt; }
};

// Scenes by name. Load() is deferred to the end of the current frame so a
// handler or sequence can ask for a scene change without destroying the
// screen it is running in.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    void Load(const std::string& name);
    // Applies a pending load now (used at start-up and by frames).
    void ApplyPendingLoad();
    // One frame: sequences, then the screen's Update, then survivors, then a pending load.
    void Frame(float dt);

    Screen* Current() { return current_.get(); }
    std::string CurrentName() const { return current_ ? current_->SceneName() : std::string(); }
    std::string PendingName() const { return pending_; }

    void Pause();
    void Resume();
    void Back();

    void Keep(const std::string& name, std::unique_ptr<Survivor> object);
    Survivor* FindSurvivor(const std::string& name);
    void Destroy(const std::string& name);

    ~SceneManager();

private:
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Screen> current_;
    std::string pending_;
    std::map<std::string, std::unique_ptr<Survivor>> survivors_;
};
