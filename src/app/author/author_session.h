#pragma once
// The author's session: the game over the author's folder and the shipped data, with a store
// in memory (authoring never touches a player's progress), no ad activity over the picture,
// and the author overlay on the game screen.
#include <filesystem>
#include <vector>

#include "app/loop/shell_hooks.h"
#include "content/check/content_check.h"

namespace author {
class AuthorOverlay;
}

namespace app {

class Session;

// The checker's problems of the folder, read before the session loads the levels.
std::vector<ContentProblem> AuthorProblems(const std::vector<std::filesystem::path>& roots);

// The hooks that make a window or a script run an author's session; `overlay` receives the
// overlay once it is installed.
ShellHooks AuthorHooks(const std::filesystem::path& folder, author::AuthorOverlay** overlay);

// Installs the overlay on a started session and runs the frames that show it.
author::AuthorOverlay& InstallAuthorOverlay(Session& session, std::vector<ContentProblem> problems);

}  // namespace app
