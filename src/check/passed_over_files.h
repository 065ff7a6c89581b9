#pragma once
// What in a content folder the game passes over as if it were not there, though the author
// put it there: a link that leads nowhere (a loop, a removed file), anything that is no plain
// file (a FIFO, a device, a socket), and a sound that is none of the kinds the game plays.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/problem.h"

namespace check {

// Every such entry below `folder`, named relative to it.
std::vector<engine::Problem> UnreadableEntries(const std::filesystem::path& folder);

// Why a sound file is no sound the game plays (no Ogg, WAV or MP3 header), or nothing.
std::optional<std::string> SoundProblem(const std::filesystem::path& file);

}  // namespace check
