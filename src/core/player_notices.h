#pragma once
// What the game tells the player beside its screens: short toasts, their texts from the
// language table, and texts handed to sharing.
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace engine {
class Engine;
}

// The table's text of a key; the key itself when the table lacks it, so a gap shows.
std::string TableText(const std::string& key);
// The table's text of a key with its places filled ("Chapter {0}": content/table_format.h).
std::string TableText(const std::string& key, const std::vector<std::string>& places);
// A toast of the table's text, shown by the Java activity; nothing without one.
void ToastFromTable(const std::string& key);
// Hands a text to sharing: the Java activity's share sheet where there is one (the phone, and
// the desktop's stand-in), else the machine's own (the host: a desktop's clipboard, a browser's
// share sheet), with a toast when the text went to the clipboard.
void ShareText(engine::Engine& engine, const std::string& text);
// Tells the player something about their saved progress once in a run, in their language: a
// toast of the Java activity (reached through the player class, so it shows from the first
// frame on, before the ad bridges have their activity), and an info line.
void TellPlayerOnce(engine::Engine& engine, platform::SaveNotice notice);
