#pragma once
// Whole files as bytes, through C's stdio. The game's code keeps off iostreams: on the web they
// bring the whole locale machinery (number, money and time facets) into the page's download.
#include <filesystem>
#include <string>

namespace base {

// The file's bytes into `text`; false when it cannot be opened or read.
bool ReadFileBytes(const std::filesystem::path& file, std::string& text);

// Writes `text` as the file's bytes (or after them, when `append`), checking every write and the
// close; false when any of them failed.
bool WriteFileBytes(const std::filesystem::path& file, const std::string& text, bool append = false);

}  // namespace base
