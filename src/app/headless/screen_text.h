#pragma once
// What a screen reader says of the screen the player is on: the texts of the topmost panel
// shown (its title, the question, the verdict), in drawing order, one a line.
#include <string>

namespace app {

class Session;

std::string ScreenText(Session& session);
// The scene name of that panel ("StartGamePanel"), empty when none is shown.
std::string TopPanelName(Session& session);

}  // namespace app
