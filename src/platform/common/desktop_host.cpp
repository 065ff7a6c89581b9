#include "platform/common/desktop_host.h"

#include <cstdlib>
#include <cstring>

#include "platform/address_opener.h"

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
    for (const char* v : vars)
        if (const char* s = std::getenv(v); s && *s) {
            value = s;
            break;
        }
    auto starts = [&](const char* p) { return value.rfind(p, 0) == 0; };
    if (starts("zh_TW") || starts("zh_HK") || starts("zh_MO") || starts("zh-Hant")) return "ChineseTraditional";
    if (starts("zh")) return "ChineseSimplified";
    if (starts("ja")) return "Japanese";
    if (starts("ru")) return "Russian";
    return "English";
}

}  // namespace platform
