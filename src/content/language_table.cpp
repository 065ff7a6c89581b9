/*
 * Splits a table's text into lines and adds their entries to the caller's map, so repeated calls
 * merge several texts, the preferred one first.
 */
#include "content/language_table.h"

void AddLanguageEntries(const std::string& text, std::map<std::string, std::string>& table) {
    // A byte-order mark some editors put first is no part of the first key.
    std::size_t start = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::size_t next = line.find('=', eq + 1);
        // For "a=b=c", eq is 1 and next is 3, so one character is kept: "b".
        std::string value = line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        table.emplace(line.substr(0, eq), std::move(value));
    }
}
