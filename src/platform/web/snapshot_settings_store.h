#pragma once
// The settings store of the web build: every key in memory, and at each commit one snapshot of
// them all, written whole to its place (the browser's local storage, or a file for the driver
// under node). A snapshot replaces the last one in one step, so the store on disk is never half
// written; one commit a frame means a save made in the frame before the tab closes is kept.
// Another tab of the game shares the place: every commit reads the snapshot again and merges by
// the game's rule before it writes, and Reload takes in what another tab saved. A snapshot that
// cannot be read is set aside, never written over. A place that refuses leaves the game playing
// from memory (WritesKept), said once in the log, and the next save tries again.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/memory_settings_store.h"

namespace platform {

// Where the snapshot lives: one text, replaced whole.
class SnapshotPlace {
public:
    virtual ~SnapshotPlace() = default;
    // The last snapshot ("" when there is none); false with `error` when the place cannot be read.
    virtual bool Read(std::string& text, std::string& error) = 0;
    // Puts `text` in place of the last snapshot; false with `error` when it was not kept.
    virtual bool Write(const std::string& text, std::string& error) = 0;
    // Moves the last snapshot, exactly as it is, to a name of its own beside it that nothing
    // writes; `aside` is that name. False with `error` when it stayed where it was.
    virtual bool SetAside(std::string& aside, std::string& error) = 0;
};

class SnapshotSettingsStore : public MemorySettingsStore {
public:
    using ErrorReport = std::function<void(const std::string&)>;
    // A null place keeps the store in memory only, without a word.
    SnapshotSettingsStore(std::unique_ptr<SnapshotPlace> place, ErrorReport report);

    void Commit() override;
    // False while progress is not kept (the place refused, or holds a snapshot that could not
    // be read nor set aside): the game tells the player.
    bool WritesKept() const override { return place_ != nullptr && !failing_ && !stuck_; }
    bool SaveSetAside() const override { return setAside_; }

    // Reads the place again, as when another tab saved: what it holds is met with the game's
    // pending writes by the game's rule (FileChanges counts it), and writes that failed are
    // tried again.
    void Reload();

private:
    enum class Reading { Read, Refused, Unreadable };
    // Reads the snapshot into `values`; an unreadable one is set aside (or the store is stuck).
    Reading ReadPlace(StoredValues& values);
    // Reads, merges and writes the snapshot with the pending writes.
    void Save();
    void Fail(const std::string& line);

    std::unique_ptr<SnapshotPlace> place_;
    ErrorReport report_;
    bool failing_ = false;   // the last try failed; told once until one succeeds
    bool stuck_ = false;     // an unreadable snapshot could not be set aside: nothing is written
    bool setAside_ = false;
    std::set<std::string> oddTold_;
};

}  // namespace platform
