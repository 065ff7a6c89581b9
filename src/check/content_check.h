#pragma once
// The content checker for authors: reads a content folder laid over the shipped data, plays it
// for a moment, and lists every problem with its file and place (a JSON pointer or a line).
// It sits above the shells: it drives a session of the game as the script driver does.
#include <filesystem>
#include <vector>

#include "base/problem.h"
#include "platform/image_codec.h"

namespace check {

// `roots`: the author's folder first, then the shipped data. `pictures` decodes every picture
// the content holds, as the game's window would.
std::vector<engine::Problem> CheckContent(const std::vector<std::filesystem::path>& roots, platform::ImageCodec& pictures);

}  // namespace check
