#pragma once
// A store snapshot in a file (the script driver under node, whose files are the machine's):
// written beside it, then renamed over it, so a reader finds the old one or the new one.
#include <filesystem>

#include "platform/web/snapshot_settings_store.h"

namespace platform {

class FileSnapshotPlace : public SnapshotPlace {
public:
    explicit FileSnapshotPlace(std::filesystem::path file) : file_(std::move(file)) {}
    bool Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    // Renames the file to the first free "<name>.damaged-<n>".
    bool SetAside(std::string& aside, std::string& error) override;

private:
    std::filesystem::path file_;
};

}  // namespace platform
