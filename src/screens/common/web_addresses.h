#pragma once
// The web and store addresses the start screen opens are build settings, the "web" section of
// the config file: "secondStorePage" (another app of ours in the store), "userAgreement" and
// "privacyPolicy" (pages "/p1.html" and "/p2.html" of our site). An address the file does not
// give opens nothing.
#include <string>

namespace engine {
class Engine;
}

namespace Varo {

// Hands the address under `key` to the system. Fails for a broken config file.
void OpenWebAddress(engine::Engine& engine, const std::string& key);

}  // namespace Varo
