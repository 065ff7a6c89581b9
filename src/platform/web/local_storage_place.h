#pragma once
// A store snapshot in the browser's local storage, under one key: setItem replaces it whole and
// synchronously, so a save is kept the moment the frame that made it ends. Storage the browser
// refuses (blocked, private browsing, a full quota) fails the read or the write with its reason.
#include <string>

#include "platform/web/snapshot_settings_store.h"

namespace platform {

class LocalStoragePlace : public SnapshotPlace {
public:
    explicit LocalStoragePlace(std::string key) : key_(std::move(key)) {}
    bool Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    bool SetAside(std::string& aside, std::string& error) override;

private:
    std::string key_;
};

}  // namespace platform
