/*
 * Keeps a snapshot's whole text in one file and reports a failure as false with a message in
 * `error`. After SetAside has moved the file away, Read finds none and gives an empty text.
 */
#include "platform/web/file_snapshot_place.h"

#include "base/file_bytes.h"

namespace platform {

bool FileSnapshotPlace::Read(std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        text.clear();
        // A missing file is a success with empty text; it fails only when the lookup itself did.
        return !ec || (error = ec.message(), false);
    }
    if (!base::ReadFileBytes(file_, text)) {
        error = "cannot open " + file_.string();
        return false;
    }
    return true;
}

bool FileSnapshotPlace::Write(const std::string& text, std::string& error) {
    std::filesystem::path next = file_;
    next += ".new";
    if (!base::WriteFileBytes(next, text)) {
        error = "cannot write " + next.string();
        return false;
    }
    std::error_code ec;
    // Reached only once the new text is written, so a failed write leaves the old snapshot in
    // place.
    std::filesystem::rename(next, file_, ec);
    if (ec) error = ec.message();
    return !ec;
}

bool FileSnapshotPlace::SetAside(std::string& aside, std::string& error) {
    std::error_code ec;
    std::filesystem::path to;
    for (int n = 1;; ++n) {
        to = file_;
        to += ".damaged-" + std::to_string(n);
        // symlink_status looks at the link itself, so a dangling link also counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(to, ec))) break;
    }
    std::filesystem::rename(file_, to, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    aside = to.string();
    return true;
}

}  // namespace platform
