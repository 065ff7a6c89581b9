#pragma once
// Services of the machine the game runs on: addresses opened, quitting, the system language.
#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // Hands a web or store address to the system (a browser, the store app).
    virtual void OpenUrl(const std::string& url) = 0;
    // Asks the application to end after the current frame.
    virtual void Quit() = 0;
    // "Chinese", "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Russian", or another word.
    virtual std::string SystemLanguage() const = 0;
};

}  // namespace platform
