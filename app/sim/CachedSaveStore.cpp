// SPDX-License-Identifier: MIT
#include "app/sim/CachedSaveStore.h"

void CachedSaveStore::Delete(const std::string& key) {
    texts_.erase(key);
    real_.Delete(key);
}

std::string CachedSaveStore::GetString(const std::string& key, const std::string& def) {
    const auto it = texts_.find(key);
    if (it != texts_.end() && (it->second.written || it->second.def == def)) return it->second.value;
    std::string value = real_.GetString(key, def);
    texts_[key] = Text{false, def, value};
    return value;
}

// A key written as another type no longer holds the text kept for it.
void CachedSaveStore::SetInt(const std::string& key, std::int32_t value) {
    texts_.erase(key);
    real_.SetInt(key, value);
}

void CachedSaveStore::SetFloat(const std::string& key, float value) {
    texts_.erase(key);
    real_.SetFloat(key, value);
}

void CachedSaveStore::SetIntList(const std::string& key, const std::vector<std::int32_t>& value) {
    texts_.erase(key);
    real_.SetIntList(key, value);
}

void CachedSaveStore::SetString(const std::string& key, const std::string& value) {
    texts_.erase(key);  // kept again only once the write has gone through
    real_.SetString(key, value);
    texts_[key] = Text{true, {}, value};
}

void CachedSaveStore::BeginTransaction() {
    if (depth_ == 0) commitsAtBegin_ = real_.CommitCount();
    real_.BeginGroup();
    ++depth_;
}

void CachedSaveStore::EndTransaction() {
    if (depth_ == 0) return real_.EndGroup();
    const bool outermost = --depth_ == 0;
    try {
        real_.EndGroup();
    } catch (...) {
        texts_.clear();
        throw;
    }
    // Every commit counts one; a group that rolled back did not.
    if (outermost && real_.CommitCount() == commitsAtBegin_) texts_.clear();
}
