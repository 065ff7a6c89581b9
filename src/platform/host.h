#pragma once
// Services of the machine the game runs on: addresses opened, texts shared, quitting, the
// system language.
#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // Hands a web or store address to the system (a browser, the store app).
    virtual void OpenUrl(const std::string& url) = 0;
    // Offers a text to the machine's own sharing, where the game has no Java activity to share
    // through: a desktop puts it on the clipboard; a browser opens its share sheet where it has
    // one, else uses the clipboard. True when the text went to the clipboard, so the game can say so.
    virtual bool Share(const std::string& text) = 0;
    // Asks the application to end after the current frame.
    virtual void Quit() = 0;
    // "Chinese", "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Russian", or another word.
    virtual std::string SystemLanguage() const = 0;
    // False where no ad network serves the game (a desktop's window, a web page): the screens
    // leave out their ad frames and call the rewarded answer what it is there, an answer.
    virtual bool HasAdNetwork() const { return true; }
};

}  // namespace platform
