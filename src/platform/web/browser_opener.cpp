// The web build's address opener: a new tab, with no way back to the game's page.
#include "platform/address_opener.h"
#include "platform/web/web_includes.h"

EM_JS(void, pp_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace platform {
void OpenAddress(const std::string& url) { pp_open_tab(url.c_str()); }
}  // namespace platform
