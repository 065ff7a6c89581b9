#pragma once
// The content checker for authors: reads a content folder laid over the shipped data and lists
// every problem with its file and place (a JSON path or a line).
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct ContentProblem {
    std::string file;   // resource path or file name
    std::string place;  // "/stage/0/section/2/answer_x", "line 7", or empty
    std::string message;
    std::string Line() const { return file + (place.empty() ? "" : ": " + place) + ": " + message; }
};

// `roots`: the author's folder first, then the shipped data.
std::vector<ContentProblem> CheckContent(const std::vector<std::filesystem::path>& roots);

}  // namespace app
