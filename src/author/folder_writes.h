#pragma once
// Writes a set of files below the author's folder as one change: every file is written, or none
// is. Each new text goes to a temporary file beside its file first, created new (never opened
// through a link or over something already there); only when every one of them is whole are
// they renamed over their files. A folder on the way that is a link out of the author's folder,
// or a file that cannot be written, refuses the whole save and is named.
#include <filesystem>
#include <string>
#include <vector>

namespace author {

struct FileWrite {
    std::filesystem::path relative;  // below the folder, "Resources/Json/Level/CaseA.json"
    std::string text;
};

struct WriteOutcome {
    bool written = false;
    std::string message;  // why nothing was written, naming the file
};

// The suffix of the temporary file beside each file written.
inline constexpr const char* kSavingSuffix = ".saving";

WriteOutcome WriteAllOrNone(const std::filesystem::path& folder, const std::vector<FileWrite>& writes);

}  // namespace author
