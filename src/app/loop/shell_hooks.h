#pragma once
// What a mode of its own (the author's) adds to the window or the script driver: a title, its
// changes to the session's options, its part of the scene once the session started, and
// driver commands of its own.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class Session;
struct SessionOptions;

struct ShellHooks {
    std::string title;
    std::function<void(SessionOptions&)> options;
    std::function<void(Session&)> started;
    std::function<bool(const std::vector<std::string>& words, std::ostream& out)> commands;
};

}  // namespace app
