#pragma once
// The settings store as the game sees it: every key in memory, the writes since the last commit
// kept apart, and the game's merge rule applied whenever what the place holds is met. A store on
// a real place (an SQLite file, the page's storage) extends it by its commit alone: it reads what
// the place holds inside its transaction, asks Settle what to write over it and, once the write
// has landed, hands both to Landed.
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
public:
    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    StoredValues All() const override { return values_; }

    void SetMergeRule(MergeRule rule) override { rule_ = std::move(rule); }
    int FileChanges() const override { return fileChanges_; }

protected:
    // What the place held when the game started: what it reads, and its own.
    void Started(StoredValues stored);
    // What the place holds now, met outside a commit (opened late, or another game's save
    // announced): the game reads it with its pending writes merged over it by the rule. The
    // pending writes themselves stay as the game made them.
    void Met(const StoredValues& stored);

    // Anything written (or all deleted) since the last commit that landed.
    bool HasPending() const { return !pending_.empty() || clearFirst_; }
    // Written since the last call of TakeFresh: a commit with something new to try.
    bool TakeFresh();
    // The table is to be cleared before the pending writes land.
    bool ClearsFirst() const { return clearFirst_; }
    const StoredValues& Pending() const { return pending_; }

    // What a commit writes over `stored` (what the place holds under the pending keys, read in
    // the commit's transaction): the pending writes as the merge rule settles them.
    StoredValues Settle(const StoredValues& stored) const;
    // The commit landed: `stored` as read in its transaction, `written` what Settle gave. Costs
    // what the commit wrote, not what the store holds.
    void Landed(const StoredValues& stored, const StoredValues& written);

private:
    void Set(const std::string& key, StoredValue value);

    MergeRule rule_;
    StoredValues values_;               // what the game reads: what was met plus pending
    StoredValues pending_;              // written since the last commit that landed
    std::optional<StoredValues> own_;   // this game's own value of each key; none: never read
    bool clearFirst_ = false;
    bool fresh_ = false;
    int fileChanges_ = 0;
};

}  // namespace platform
