#pragma once
// The settings store of the web build: every key in memory, and at each commit one snapshot of
// them all, written whole to its place (the browser's local storage, or a file for the driver
// under node). A snapshot replaces the last one in one step, so the store on disk is never half
// written; one commit a frame means a save made in the frame before the tab closes is kept.
// A place that cannot be read or written leaves the game playing from memory, said once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace platform {

// Where the snapshot lives: one text, replaced whole.
class SnapshotPlace {
public:
    virtual ~SnapshotPlace() = default;
    // The last snapshot ("" when there is none); false with `error` when the place cannot be read.
    virtual bool Read(std::string& text, std::string& error) = 0;
    // Puts `text` in place of the last snapshot; false with `error` when it was not kept.
    virtual bool Write(const std::string& text, std::string& error) = 0;
};

class SnapshotSettingsStore : public SettingsStore {
public:
    using ErrorReport = std::function<void(const std::string&)>;
    // A null place keeps the store in memory only, without a word.
    SnapshotSettingsStore(std::unique_ptr<SnapshotPlace> place, ErrorReport report);

    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    void Commit() override;
    std::map<std::string, StoredValue> All() const override { return values_; }

    // False once progress is no longer kept (the place failed).
    bool keeping() const { return place_ != nullptr; }

private:
    void GiveUp(const std::string& why);

    std::unique_ptr<SnapshotPlace> place_;
    ErrorReport report_;
    std::map<std::string, StoredValue> values_;
    bool changed_ = false;
};

}  // namespace platform
