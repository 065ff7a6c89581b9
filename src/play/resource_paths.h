#pragma once
// Pictures are named in the level files with their extension; resource paths have none, so
// every ".png" comes out of the whole path.
#include <string>

namespace Varo {

inline std::string WithoutPng(std::string path) {
    for (auto at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
    return path;
}

}  // namespace Varo
