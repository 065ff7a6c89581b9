#pragma once
// Hands a web or store address on to whatever shows it: the desktop's opener (desktop_opener.cpp)
// or, in the web build, a new browser tab (web/browser_opener.cpp). The caller has checked it.
#include <string>

namespace platform {
void OpenAddress(const std::string& url);
}
