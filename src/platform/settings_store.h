#pragma once
// The persistent key-value store of integers and strings that holds the player's progress.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace platform {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

// The value under `key` when it is there and of type T (int or std::string), else null.
template <class T> const T* ValueAt(const StoredValues& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// What the game tells the player about their saved progress, each at most once in a run.
enum class SaveNotice {
    NotKept,     // what is played now cannot be saved (a read-only or unusable save)
    FoundAhead,  // the save holds progress further on than this game's (another game played on)
    SetAside,    // the save could not be read; it was kept aside and the game started anew
};

class SettingsStore {
public:
    // Decides, inside a commit's transaction, what the commit writes: `stored` is what the file
    // holds at that moment under the keys being written, `writes` what the game wrote since the
    // last commit, which the rule may change. `own` is, key by key, what this game itself last
    // put in the file or found there when it started (null when it could not read the file when
    // it started): a key whose stored value is not its own was changed behind the game's back,
    // by another game saving or by a save that could be read only later.
    using MergeRule = std::function<void(const StoredValues& stored, const StoredValues* own, StoredValues& writes)>;

    virtual ~SettingsStore() = default;

    // 0 / "" when the key is absent or holds the other type.
    virtual int GetInt(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write since the last commit durable, all together. The engine calls it once at
    // the end of every frame, so the keys written by one handler land atomically.
    virtual void Commit() = 0;

    // Everything as it would be read now (pending writes included).
    virtual StoredValues All() const = 0;

    // The defaults below suit a store that no other program shares and that never fails.

    // The game's rule for meeting a file that changed behind its back.
    virtual void SetMergeRule(MergeRule) {}
    // False while what the game writes does not reach the file (it is read-only, could not be
    // opened, or the last commit failed): the game plays on from memory.
    virtual bool WritesKept() const { return true; }
    // Counts the times what the game reads changed by what the file held after the start: a
    // save that could be read only later, or another game's save met at a commit. Read it
    // before writing: the game's own writes read back at once over what the file brought.
    virtual int FileChanges() const { return 0; }
    // True once a save that could not be read was kept aside under a name of its own.
    virtual bool SaveSetAside() const { return false; }
    // True the first time it is asked for a notice while the store lives, false after.
    bool FirstTime(SaveNotice notice) { return told_.insert(notice).second; }

private:
    std::set<SaveNotice> told_;
};

}  // namespace platform
