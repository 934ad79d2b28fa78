// SPDX-License-Identifier: MIT
#include "platform/SceneManager.h"

#include <stdexcept>

void SceneManager::Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::Load(const std::string& name) {
    if (!Has(name)) throw std::logic_error("no scene named '" + name + "'");
    pending_ = name;
}

void SceneManager::ApplyPendingLoad() {
    // Loops because Open may itself call Load; clearing the name beforehand keeps that new
    // request.
    while (!pending_.empty()) {
        std::string name = pending_;
        pending_.clear();
        if (current_) {
            current_->Close();
            current_.reset();
        }
        current_ = factories_.at(name)();
        current_->Open();
    }
}

void SceneManager::Frame(float dt) {
    ApplyPendingLoad();
    if (current_) {
        current_->Sequences().Tick(dt);
        // A sequence may just have asked for another scene, and the outgoing screen then skips its
        // Update.
        if (pending_.empty()) current_->Update(dt);
    }
    for (auto& [name, s] : survivors_) s->Update(dt);
    ApplyPendingLoad();
}

void SceneManager::Pause() {
    if (current_) current_->Pause();
}

void SceneManager::Resume() {
    if (current_) current_->Resume();
}

void SceneManager::Back() {
    if (current_ && pending_.empty()) current_->Back();
}

void SceneManager::Keep(const std::string& name, std::unique_ptr<Survivor> object) { survivors_[name] = std::move(object); }

Survivor* SceneManager::FindSurvivor(const std::string& name) {
    auto it = survivors_.find(name);
    return it == survivors_.end() ? nullptr : it->second.get();
}

void SceneManager::Destroy(const std::string& name) { survivors_.erase(name); }

SceneManager::~SceneManager() {
    // Default member destruction would end the survivors before the screen; this order lets them
    // outlive it.
    current_.reset();
    survivors_.clear();
}
