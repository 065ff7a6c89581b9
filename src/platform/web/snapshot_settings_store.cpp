#include "platform/web/snapshot_settings_store.h"

#include <nlohmann/json.hpp>

namespace platform {

// The snapshot: {"values": {key: number or string, ...}}, each value with its own type.
static std::string Serialize(const std::map<std::string, StoredValue>& values) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) out[key] = *i;
        else out[key] = std::get<std::string>(value);
    }
    return nlohmann::json{{"values", std::move(out)}}.dump();
}

static std::map<std::string, StoredValue> Parse(const std::string& text) {
    std::map<std::string, StoredValue> values;
    const nlohmann::json in = nlohmann::json::parse(text);
    for (const auto& [key, value] : in.at("values").items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        else if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

SnapshotSettingsStore::SnapshotSettingsStore(std::unique_ptr<SnapshotPlace> place, ErrorReport report)
    : place_(std::move(place)), report_(std::move(report)) {
    if (!place_) return;
    std::string text, error;
    if (!place_->Read(text, error)) {
        GiveUp("the saved progress cannot be read (" + error + ")");
        return;
    }
    if (text.empty()) return;
    try {
        values_ = Parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Snapshots are written whole, so this is another program's text: it is not written over
        // until the game saves.
        report_("The saved progress is unreadable and starts anew: " + std::string(e.what()));
    }
}

void SnapshotSettingsStore::GiveUp(const std::string& why) {
    place_.reset();
    report_("Progress will not be kept: " + why + ".");
}

int SnapshotSettingsStore::GetInt(const std::string& key) const {
    const int* v = ValueAt<int>(values_, key);
    return v ? *v : 0;
}

std::string SnapshotSettingsStore::GetString(const std::string& key) const {
    const std::string* v = ValueAt<std::string>(values_, key);
    return v ? *v : std::string();
}

bool SnapshotSettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SnapshotSettingsStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    changed_ = true;
}

void SnapshotSettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    changed_ = true;
}

void SnapshotSettingsStore::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void SnapshotSettingsStore::Commit() {
    if (!changed_) return;
    changed_ = false;
    if (!place_) return;
    std::string error;
    if (!place_->Write(Serialize(values_), error)) GiveUp("it cannot be saved (" + error + ")");
}

}  // namespace platform
