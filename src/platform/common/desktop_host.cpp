/*
 * Records every address and shared text before acting on it, so the Take calls return them whether
 * or not anything leaves the game. Opening and sharing are optional steps after that record.
 */
#include "platform/common/desktop_host.h"

#include <cstdlib>
#include <cstring>

#include "platform/address_opener.h"
#include "platform/locale_language.h"

namespace platform {

DesktopHost::DesktopHost(std::string systemLanguage, bool openAddresses)
    : language_(systemLanguage.empty() ? LanguageFromEnvironment() : std::move(systemLanguage)), open_(openAddresses) {}

void DesktopHost::OpenUrl(const std::string& url) {
    urls_.push_back(url);
    if (!open_) return;
    // Only web addresses leave the game; anything else could make the opener run a local file.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("market://", 0) != 0) return;
    OpenAddress(url);
}

bool DesktopHost::Share(const std::string& text) {
    clipboard_.push_back(text);
    return share_ ? share_(text) : true;
}

std::string DesktopHost::LanguageFromEnvironment() {
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string value;
    // The first variable that is set and not empty wins: an empty LANGUAGE is passed over for
    // LANG. With none set, LanguageFromLocale gets an empty string.
    for (const char* v : vars)
        if (const char* s = std::getenv(v); s && *s) {
            value = s;
            break;
        }
    return LanguageFromLocale(value);
}

}  // namespace platform
