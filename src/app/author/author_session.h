#pragma once
// The author's session: the game over the author's folder and the shipped data, with a store
// in memory (authoring never touches a player's progress), no ad activity over the picture,
// and the author overlay on the game screen.
#include <filesystem>
#include <functional>
#include <vector>

#include "app/loop/shell_hooks.h"
#include "base/problem.h"

namespace author {
class AuthorOverlay;
}

namespace app {

class Session;

// The content checker, which sits above the shells (check/) and is handed down by the command
// line: the problems of the content folders given (the author's first, then the shipped data).
using ContentChecker = std::function<std::vector<engine::Problem>(const std::vector<std::filesystem::path>& roots)>;

// The checker's problems of the folder, read before the session loads the levels.
std::vector<engine::Problem> AuthorProblems(const ContentChecker& check, const std::vector<std::filesystem::path>& roots);

// The hooks that make a window or a script run an author's session; `overlay` receives the
// overlay once it is installed.
ShellHooks AuthorHooks(const std::filesystem::path& folder, author::AuthorOverlay** overlay, ContentChecker check);

// Installs the overlay on a started session and runs the frames that show it.
author::AuthorOverlay& InstallAuthorOverlay(Session& session, std::vector<engine::Problem> problems);

}  // namespace app
