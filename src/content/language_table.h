#pragma once
// The key=value format of the language tables. One entry a line (lines end at a line feed, and
// a carriage return before it is dropped). The key is the text before the first "=", the value
// the text up to the next "=" (anything after a second "=" is dropped, so a value holds no
// "="); nothing is trimmed. A line without "=" (an empty last line included) is skipped. The
// first line of a key wins, also over entries already in the map.
#include <map>
#include <string>

void AddLanguageEntries(const std::string& text, std::map<std::string, std::string>& table);
