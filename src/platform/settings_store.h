#pragma once
// The persistent key-value store of integers and strings that holds the player's progress.
#include <map>
#include <string>
#include <variant>

namespace platform {

using StoredValue = std::variant<int, std::string>;

class SettingsStore {
public:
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
    virtual std::map<std::string, StoredValue> All() const = 0;
};

}  // namespace platform
