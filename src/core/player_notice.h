#pragma once
// Tells the player something about their saved progress once in a run, in their language: a
// toast of the Java activity (the phone's, or the desktop stand-in's), and an info line.
#include "platform/settings_store.h"

namespace engine {
class Engine;
}

void TellPlayerOnce(engine::Engine& engine, platform::SaveNotice notice);
