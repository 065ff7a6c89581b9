/*
 * Keeps what the game reads (values_) apart from what it has yet to save (pending_). A commit
 * calls Settle, writes the result, then calls Landed, which folds it into values_ and empties
 * pending_; until Landed is called the writes stay pending. own_ remembers the game's own last
 * values, so the merge rule can tell them from another game's.
 */
#include "platform/memory_settings_store.h"

#include <utility>

namespace platform {

int MemorySettingsStore::GetInt(const std::string& key) const {
    const int* v = ValueAt<int>(values_, key);
    return v ? *v : 0;
}

std::string MemorySettingsStore::GetString(const std::string& key) const {
    const std::string* v = ValueAt<std::string>(values_, key);
    return v ? *v : std::string();
}

bool MemorySettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void MemorySettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void MemorySettingsStore::Set(const std::string& key, StoredValue value) {
    values_[key] = value;
    pending_[key] = std::move(value);
    fresh_ = true;
}

void MemorySettingsStore::DeleteAll() {
    values_.clear();
    // Writes made before the deletion are dropped; those made after it land on the cleared table.
    pending_.clear();
    clearFirst_ = true;
    fresh_ = true;
}

bool MemorySettingsStore::TakeFresh() { return std::exchange(fresh_, false); }

void MemorySettingsStore::Started(StoredValues stored) {
    own_ = stored;
    values_ = std::move(stored);
}

void MemorySettingsStore::Met(const StoredValues& stored) {
    StoredValues now = clearFirst_ ? StoredValues() : stored;
    // Merged on a copy: pending_ must keep the raw values for the next commit to settle again.
    for (const auto& [key, value] : Settle(stored)) now[key] = value;
    if (now != values_) ++fileChanges_;
    values_ = std::move(now);
}

StoredValues MemorySettingsStore::Settle(const StoredValues& stored) const {
    StoredValues writes = pending_;
    // Clearing the table leaves nothing to merge with.
    if (!clearFirst_ && rule_) rule_(stored, own_ ? &*own_ : nullptr, writes);
    return writes;
}

void MemorySettingsStore::Landed(const StoredValues& stored, const StoredValues& written) {
    bool changed = false;
    auto take = [&](const std::string& key, const StoredValue& value) {
        auto [it, added] = values_.try_emplace(key, value);
        if (!added && it->second == value) return;
        it->second = value;
        changed = true;
    };
    if (!clearFirst_)
        for (const auto& [key, value] : stored)
            if (!written.count(key)) take(key, value);
    // Pending 5, stored 7, settled to 8: the game now reads 8, which counts as a change, while
    // own_ records 5.
    for (const auto& [key, value] : written) take(key, value);
    // What the game wrote, before its rule merged: a later commit that meets something else
    // under these keys knows that another game put it there.
    if (!own_ || clearFirst_) own_.emplace();
    for (auto& [key, value] : pending_) (*own_)[key] = std::move(value);
    if (changed) ++fileChanges_;
    pending_.clear();
    // Reset last, since the steps above still ask whether the table was cleared.
    clearFirst_ = false;
}

}  // namespace platform
